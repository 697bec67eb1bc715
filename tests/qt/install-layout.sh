#!/usr/bin/env bash
# install-layout.sh BUILD_DIR: `cmake --install` into a fresh prefix puts the program in bin,
# its desktop entry in share/applications, its icon in the hicolor theme at each size, a valid
# AppStream metainfo file in share/metainfo and its manual page in share/man/man1.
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
  for line in '[Desktop Entry]' 'Type=Application' 'Exec=kresbar %f' 'Icon=kresbar' \
      'MimeType=image/png;image/bmp;image/jpeg;image/gif;'; do
    grep -qxF "$line" "$entry" || fail "kresbar.desktop lacks '$line'"
  done
else
  fail "no share/applications/kresbar.desktop"
fi
metainfo=$prefix/share/metainfo/io.github.kresbar.kresbar.metainfo.xml
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || fail "the metainfo file is not valid"
else
  fail "no share/metainfo/io.github.kresbar.kresbar.metainfo.xml"
fi
[ -f "$prefix/share/man/man1/kresbar.1" ] || fail "no manual page share/man/man1/kresbar.1"
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kresbar.png
  if [ ! -f "$icon" ]; then fail "no icon of $size pixels"; continue; fi
  actual=$(identify -format '%wx%h' "$icon")
  [ "$actual" = "${size}x${size}" ] || fail "the $size-pixel icon is $actual"
done
[ $failures -eq 0 ] && echo "installed: program, desktop entry, metainfo, manual page, icons of 16 to 256 pixels"
exit $((failures > 0))
