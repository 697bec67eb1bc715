#!/usr/bin/env bash
# check-deb.sh PACKAGE_DIR WORKDIR: the Debian package that make package left in PACKAGE_DIR,
# checked as a user's system would take it. Its metadata (dependencies computed from the
# program, the font named), its files, lintian without errors; then dpkg installs it into a
# scratch root with a database of its own, the installed desktop entry and metainfo must be
# valid and point at installed files, the installed program must open its window on an X
# server of the test's own and end when the window is closed, and purging the package must
# leave the scratch root empty. The desktop's look-up of programs by media type lists it for
# PNG, BMP, JPEG and GIF, and started through its desktop entry with a picture it opens the
# picture. WORKDIR keeps the logs and the screenshots.
set -euo pipefail
package_dir=$1
work=$2
close_window=${CLOSE_WINDOW:?CLOSE_WINDOW names the close-window tool}
rm -rf "$work"
mkdir -p "$work"

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

shopt -s nullglob
debs=("$package_dir"/kresbar_*_"$(dpkg --print-architecture)".deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "FAIL expected one kresbar package in $package_dir (make package builds it), found ${#debs[@]}"
  exit 1
fi
deb=${debs[0]}
echo "package: $deb"

# Metadata: the libraries come from dpkg-shlibdeps (versioned), the font is named.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[ "$(dpkg-deb -f "$deb" Package)" = kresbar ] || fail "the package is not named kresbar"
for wanted in 'fonts-tlwg-purisa' 'qt6-translations-l10n' 'libqt6widgets6 (>= ' 'libc6 (>= '; do
  [[ "$depends" == *"$wanted"* ]] || fail "Depends lacks '$wanted'"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ "$recommends" == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland: '$recommends'"
dpkg-checkbuilddeps -d "$depends" /dev/null 2>"$work/depends.log" ||
  fail "this machine lacks what the package depends on: $(cat "$work/depends.log")"

# Files: everything under /usr, each expected file present.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
outside=$(grep -v -e '^/$' -e '^/usr/' "$work/contents" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
grep -q '^/usr/local/' "$work/contents" && fail "files in /usr/local"
expected=(/usr/bin/kresbar
  /usr/share/applications/kresbar.desktop
  /usr/share/metainfo/io.github.kresbar.kresbar.metainfo.xml
  /usr/share/man/man1/kresbar.1.gz
  /usr/share/doc/kresbar/copyright
  /usr/share/doc/kresbar/changelog.gz)
for size in 16 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/kresbar.png")
done
for file in "${expected[@]}"; do
  grep -qxF "$file" "$work/contents" || fail "the package lacks $file"
done

lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian: $(grep '^E:' "$work/lintian.log" || cat "$work/lintian.log")"
grep -E '^[EW]:' "$work/lintian.log" || true

# Installed by dpkg into a scratch root with its own database. The dependencies were checked
# against this machine above; the scratch database has none of them.
root=$work/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates"
: >"$admin/status"
dpkg_root=(dpkg --root="$root" --log=/dev/null --force-not-root --force-depends)
"${dpkg_root[@]}" -i "$deb" >"$work/install.log" 2>&1 || { fail "dpkg -i: $(cat "$work/install.log")"; exit 1; }

program=$root/usr/bin/kresbar
entry=$root/usr/share/applications/kresbar.desktop
metainfo=$root/usr/share/metainfo/io.github.kresbar.kresbar.metainfo.xml
[ -x "$program" ] || fail "the installed program is not executable"
desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  fail "the installed metainfo is not valid: $(cat "$work/appstream.log")"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$root/usr/bin/$exec_name" ] || fail "the entry's Exec=$exec_name is not an installed program"
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon_name.png" ] ||
  fail "the entry's Icon=$icon_name is not an installed icon"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ "$launchable" = kresbar.desktop ] || fail "the metainfo launches '$launchable', not kresbar.desktop"
metainfo_types=$(sed -n 's|.*<mediatype>\(.*\)</mediatype>.*|\1|p' "$metainfo" | sort | tr '\n' ' ')
[ "$metainfo_types" = "image/bmp image/gif image/jpeg image/png " ] ||
  fail "the metainfo provides the media types '$metainfo_types'"

# The desktop's look-up by media type, with the installed entry and program (an entry whose
# program is not on PATH is not offered) and the system's media types: the entry's cache made
# as the desktop-file-utils trigger makes it on an installing system (in a copy, so that
# purging below still finds only the package's files).
look_up=$work/look-up
mkdir -p "$look_up/share" "$look_up/home" "$look_up/config"
cp -r "$root/usr/share/applications" "$look_up/share/"
update-desktop-database "$look_up/share/applications"
for type in image/png image/bmp image/jpeg image/gif; do
  PATH=$root/usr/bin:$PATH XDG_DATA_DIRS=$look_up/share:/usr/share XDG_DATA_HOME=$look_up/home XDG_CONFIG_HOME=$look_up/config XDG_CONFIG_DIRS=$look_up/config \
    gio mime "$type" >"$work/gio-mime.log" 2>&1 || true
  if grep -q 'kresbar.desktop' "$work/gio-mime.log"; then echo "gio mime $type: $(grep -m1 kresbar.desktop "$work/gio-mime.log" | tr -d '\t')"
  else fail "gio mime $type does not list kresbar.desktop: $(cat "$work/gio-mime.log")"; fi
done

missing_libraries=$(ldd "$program" | grep 'not found' || true)
[ -z "$missing_libraries" ] || fail "libraries not found: $missing_libraries"

# The installed program on an X server of our own: its window where the description puts it,
# in the window's colour, with the class the desktop entry names; closed, it ends with 0.
source "$(dirname "$0")/../xvfb-server.sh"
source "$(dirname "$0")/../window-places/window-places.sh"
if ! start_program_window "$program" "$work" 2>"$work/start.log"; then
  fail "the installed program: $(cat "$work/start.log")"
  exit 1
fi
geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}')
echo "window: $geometry"
expected_geometry="${CLIENT_W}x${CLIENT_H}+$CLIENT_X+$CLIENT_Y"
[ "$geometry" = "$expected_geometry" ] || fail "the window is at $geometry, not $expected_geometry"
wm_class=$(xprop -id "$window" WM_CLASS)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ "$wm_class" == *"\"$startup_class\""* ]] ||
  fail "the window's $wm_class does not match the entry's StartupWMClass=$startup_class"
import -window root "$work/screen.png"
pixel() { convert "$work/screen.png" -format "%[hex:p{$1,$2}]" info:; }
background=$(pixel $((CLIENT_X + 285)) $((CLIENT_Y + 300)))  # between the radio buttons and the drawing area
[ "$background" = B1C2FC ] || fail "the window's colour is #$background, not #B1C2FC"
[ "$(pixel 1000 300)" = 000000 ] || fail "the drawing area is #$(pixel 1000 300), not black"
"$close_window" "$window"
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end when its window was closed"
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the installed program ended with status $status"

# Started as a file manager starts it for a picture: through the installed entry's Exec line
# with the picture's name for %f. The picture shows at the top-left of the drawing area.
convert -size 30x20 xc:'#00FF00' "$work/opened.png"
PATH=$root/usr/bin:$PATH gio launch "$entry" "$work/opened.png" >"$work/launch.log" 2>&1 ||
  fail "gio launch: $(cat "$work/launch.log")"
if window=$(find_window 'PelunkaKresli$'); then
  sleep 1
  import -window root "$work/opened-screen.png"
  convert "$work/opened-screen.png" -crop 31x21+854+158 +repage "$work/opened-area.png"
  corner=$(convert "$work/opened-area.png" -format '%[hex:p{0,0}] %[hex:p{29,19}] %[hex:p{30,20}]' info:)
  [ "$corner" = "00FF00 00FF00 000000" ] || fail "started through the entry with a picture, the drawing area shows $corner"
  launched_pid=$(xdotool getwindowpid "$window")
  "$close_window" "$window"
  timeout 10 tail --pid="$launched_pid" -f /dev/null || fail "the program started through the entry did not end"
else
  fail "started through the entry, the program showed no window: $(cat "$work/launch.log")"
fi

# Purged, it leaves nothing behind but the scratch database.
"${dpkg_root[@]}" -P kresbar >"$work/purge.log" 2>&1 || fail "dpkg -P: $(cat "$work/purge.log")"
left=$(find "$root" -mindepth 1 -not -path "$root/var" -not -path "$root/var/lib" -not -path "$admin" -not -path "$admin/*")
[ -z "$left" ] || fail "left after purging: $left"

[ $failures -eq 0 ] && echo "package: metadata, files, lintian, installed window, purge all as expected"
exit $((failures > 0))
