#!/usr/bin/env bash
# xvfb-density.sh PROGRAM WORKDIR: the real program on an X server of its own (Xvfb) whose
# desktop states its density as Xft.dpi (as an X11 desktop at 200 % does) or as
# QT_SCALE_FACTOR. At 96, 120 and 144 DPI (1.25 and 1.5 round to 1) the window is the same
# 924 x 534 window pixel for pixel; at 192 DPI and at QT_SCALE_FACTOR=2 it is 1848 x 1068 at
# twice its place, the same pixels both ways, the drawing area twice its place and size, and
# a line drawn with the mouse starts at the picture pixel under the pointer and shows each
# picture pixel as a 2 x 2 block. WORKDIR keeps the screenshots.
set -uo pipefail
program=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
. "$(dirname "$0")/../xvfb-server.sh"
program_pid=""
cleanup() { stop_process "$program_pid"; stop_xvfb; }
trap cleanup EXIT
start_xvfb "$work" 3200x1500x24 || exit 1
# The pointer on no window: with no window manager, a window mapped under it takes the focus
# some time after it shows, and an active window draws its sliders' ticks in another colour.
xdotool mousemove 0 0
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
pixel() { convert "$work/$1.png" -format "%[hex:p{$2,$3}]" info:; }

# start NAME DPI [ENV...]: the program with the server's Xft.dpi at DPI; sets geometry and
# leaves the window's screenshot in NAME.png (the program still running).
start() {
  local name=$1 dpi=$2 window
  shift 2
  echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
  env "$@" "$program" >"$work/$name.log" 2>&1 &
  program_pid=$!
  window=$(find_window '^PelunkaKresli$') || { fail "$name: no window: $(head -c 300 "$work/$name.log")"; return 1; }
  settled_screenshot "$work/screen.png"
  geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}')
  convert "$work/screen.png" -crop "$geometry" +repage "$work/$name.png"
}
stop() { stop_process "$program_pid"; program_pid=""; }
# same NAME OTHER: the two windows' pictures are equal pixel for pixel.
# place K: the window's geometry at k = K, as xwininfo gives it.
place() { echo "$((K * CLIENT_W))x$((K * CLIENT_H))+$((K * CLIENT_X))+$((K * CLIENT_Y))"; }
same() {
  local differing
  differing=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)
  [ "$differing" = 0 ] && echo "ok   $1: the same pixels as $2" || fail "$1: $differing pixels differ from $2"
}

for dpi in 96 120 144; do
  start "dpi-$dpi" "$dpi" || continue
  [ "$geometry" = "$(K=1 place)" ] && echo "ok   dpi-$dpi: $geometry" || fail "dpi-$dpi: the window is $geometry, not $(K=1 place)"
  stop
done
same dpi-120 dpi-96
same dpi-144 dpi-96

start scale-2 96 QT_SCALE_FACTOR=2 && stop
start dpi-192 192 || exit 1
[ "$geometry" = "$(K=2 place)" ] && echo "ok   dpi-192: $geometry" || fail "dpi-192: the window is $geometry, not $(K=2 place)"
same scale-2 dpi-192
# The drawing area from (592, 48), 1216 x 992, black; the window's colour just outside it.
area=$(convert "$work/dpi-192.png" -crop 1216x992+592+48 +repage -unique-colors -format '%w %[hex:p{0,0}]' info:)
[ "$area" = "1 000000" ] && echo "ok   dpi-192: the drawing area is 1216 x 992 at (592, 48)" || fail "dpi-192: the drawing area's place holds $area"
for at in "591 48" "1808 48" "592 47" "592 1040"; do
  colour=$(pixel dpi-192 $at)
  [ "$colour" = B1C2FC ] || fail "dpi-192: ($at) beside the drawing area is #$colour, not the window's colour"
done

# A white line from picture pixel (100, 80) to (110, 80), the pointer at odd device pixels.
window_x=$((2 * CLIENT_X)) window_y=$((2 * CLIENT_Y))
image_x=$((window_x + 592)) image_y=$((window_y + 48))
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.2; }
click $((window_x + 2 * 40)) $((window_y + 2 * 40)); xdotool key Home; for _ in $(seq 15); do xdotool key Down; done; sleep 0.2
click $((window_x + 2 * 200)) $((window_y + 2 * 160))   # Ciara
xdotool mousemove $((image_x + 201)) $((image_y + 161)) mousedown 1; sleep 0.2
xdotool mousemove $((image_x + 211)) $((image_y + 161)); sleep 0.1
xdotool mousemove $((image_x + 221)) $((image_y + 161)) mouseup 1
settled_screenshot "$work/screen.png"
convert "$work/screen.png" -crop "$(K=2 place)" +repage "$work/line.png"
line=$(convert "$work/line.png" -crop 20x2+$((592 + 200))+$((48 + 160)) +repage -unique-colors -format '%w %[hex:p{0,0}]' info:)
before=$(pixel line $((592 + 199)) $((48 + 160))) after=$(pixel line $((592 + 220)) $((48 + 161)))
above=$(pixel line $((592 + 200)) $((48 + 159))) below=$(pixel line $((592 + 219)) $((48 + 162)))
if [ "$line" = "1 FFFFFF" ] && [ "$before$after$above$below" = 000000000000000000000000 ]; then
  echo "ok   dpi-192: the line covers picture pixels 100 to 109 of row 80 as 2 x 2 blocks"
else
  fail "dpi-192: the line's blocks hold $line; before, after, above, below: $before $after $above $below"
fi
stop
exit $((failures > 0))
