#!/usr/bin/env bash
# install-layout.sh BUILD_DIR: `cmake --install` into a fresh prefix puts the program in bin,
# its desktop entry in share/applications and its icon in the hicolor theme at each size.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

[ -x "$prefix/bin/kresbar" ] || fail "bin/kresbar is not an installed program"
entry=$prefix/share/applications/kresbar.desktop
if [ -f "$entry" ]; then
  desktop-file-validate "$entry" || fail "kresbar.desktop is not a valid desktop entry"
  for line in '[Desktop Entry]' 'Type=Application' 'Exec=kresbar' 'Icon=kresbar'; do
    grep -qxF "$line" "$entry" || fail "kresbar.desktop lacks '$line'"
  done
else
  fail "no share/applications/kresbar.desktop"
fi
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kresbar.png
  if [ ! -f "$icon" ]; then fail "no icon of $size pixels"; continue; fi
  actual=$(identify -format '%wx%h' "$icon")
  [ "$actual" = "${size}x${size}" ] || fail "the $size-pixel icon is $actual"
done
[ $failures -eq 0 ] && echo "installed: program, desktop entry, icons of 16 to 256 pixels"
exit $((failures > 0))
