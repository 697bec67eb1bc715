#!/usr/bin/env bash
# xvfb-picture-commands.sh PROGRAM WORKDIR: the real program on an X server of its own, driven
# with xdotool: a white rectangle dragged, Ctrl+Z (the drawing area equals the black picture
# again), Ctrl+Y (the rectangle is back), then Ctrl+S with the file dialog driven by keys: the
# file written holds, pixel for pixel, canvas-replay's picture. Then what keeps the drawing: a
# second rectangle marks the title changed, a close asks and Escape keeps the window; a kill
# -9 leaves the recovery copy, which the next start offers and Enter puts back, pixel for
# pixel and without the file's name; Neuložiť then ends the program with exit status 0 and
# no copy left. WORKDIR keeps the screenshots.
set -euo pipefail
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
replay=${CANVAS_REPLAY:?CANVAS_REPLAY names the canvas-replay tool}
close_window=${CLOSE_WINDOW:?CLOSE_WINDOW names the close-window tool}

. "$(dirname "$0")/../../xvfb-server.sh"
. "$(dirname "$0")/../../window-places/window-places.sh"
window_x=$CLIENT_X window_y=$CLIENT_Y
image_x=$((window_x + IMAGE_X)) image_y=$((window_y + IMAGE_Y))
start_program_window "$program" "$work" || exit 1

move_in_image() { xdotool mousemove "$((image_x + $1))" "$((image_y + $2))"; sleep 0.15; }
failures=0
# The drawing area on the screen against canvas-replay's picture of the script.
expect_screen() {
  local name=$1 differing
  "$replay" "$work/$name.canvas" "$work/$name.ppm"
  import -window root "$work/$name-screen.png"
  convert "$work/$name-screen.png" -crop "${IMAGE_W}x${IMAGE_H}+$image_x+$image_y" +repage "$work/$name-area.png"
  differing=$(compare -metric AE "$work/$name-area.png" "$work/$name.ppm" null: 2>&1 || true)
  echo "$name: $differing pixels of the drawing area differ from canvas-replay"
  [ "$differing" = 0 ] || failures=$((failures + 1))
}

printf 'brush 0 0\nfillrect 0 0 924 534\npen 0xFFFFFF 8\n' >"$work/black.canvas"
cp "$work/black.canvas" "$work/rectangle.canvas"
echo "rect 100 80 400 300" >>"$work/rectangle.canvas"

# The pen-width slider: a click beside the thumb, right of it, moves it a page (5 -> 7) and
# gives it the focus; one step right from the keyboard: a white pen of width 8.
xdotool mousemove "$((window_x + 40))" "$((window_y + 248))" click 1; sleep 0.2
xdotool key Right; sleep 0.1
xdotool mousemove "$((window_x + 207))" "$((window_y + 91))" click 1; sleep 0.2   # obdlznik
move_in_image 100 80; xdotool mousedown 1; sleep 0.15
move_in_image 200 150; move_in_image 400 300; xdotool mouseup 1; sleep 0.3
expect_screen rectangle
xdotool key ctrl+z; sleep 0.4
expect_screen black
xdotool key ctrl+y; sleep 0.4
expect_screen rectangle

xdotool key ctrl+s
find_window 'Uložiť obrázok' 10 >/dev/null || { echo "Ctrl+S showed no save dialog"; exit 1; }
sleep 0.5
xdotool type --delay 20 "$work/saved"
xdotool key Return
for _ in $(seq 50); do [ -s "$work/saved.png" ] && break; sleep 0.1; done
differing=$(compare -metric AE "$work/saved.png" "$work/rectangle.ppm" null: 2>&1 || true)
echo "saved.png: $differing pixels differ from canvas-replay"
[ "$differing" = 0 ] || failures=$((failures + 1))
kill -0 "$program_pid"

expect_title() {
  local title
  title=$(xdotool getwindowname "$window")
  echo "title: $title"
  [ "$title" = "$1" ] || { echo "  expected: $1"; failures=$((failures + 1)); }
}
expect_title "saved.png – PelunkaKresli"
cp "$work/rectangle.canvas" "$work/two.canvas"
echo "rect 150 120 300 200" >>"$work/two.canvas"
move_in_image 150 120; xdotool mousedown 1; sleep 0.15
move_in_image 300 200; xdotool mouseup 1; sleep 0.3
expect_title "*saved.png – PelunkaKresli"

"$close_window" "$window"
find_window '^kresbar$' 10 >/dev/null || { echo "closing with unsaved changes asked nothing"; exit 1; }
sleep 0.3
xdotool key Escape; sleep 0.5
kill -0 "$program_pid" || { echo "Zrušiť ended the program"; exit 1; }
expect_screen two

sleep 2  # the recovery copy is written within a second of the change
kill -9 "$program_pid"; wait "$program_pid" 2>/dev/null || true
ls "$XDG_STATE_HOME/kresbar"/recovery-*.bmp >/dev/null || { echo "the kill left no recovery copy"; exit 1; }
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" >"$work/program-again.log" 2>&1 &
program_pid=$!
find_window '^kresbar$' 20 >/dev/null || { echo "the next start offered nothing back"; exit 1; }
sleep 0.3
xdotool key Return; sleep 0.5
window=$(find_window '^\*PelunkaKresli$') || { echo "no window titled *PelunkaKresli after the recovery"; exit 1; }
expect_screen two
expect_title "*PelunkaKresli"

close_unsaved "$close_window" || { echo "Neuložiť did not end the program"; exit 1; }
status=$exit_status
echo "exit status after Neuložiť: $status"
[ "$status" = 0 ] || failures=$((failures + 1))
if ls "$XDG_STATE_HOME/kresbar"/recovery-*.bmp 2>/dev/null; then echo "a normal end left its copy"; failures=$((failures + 1)); fi
exit "$failures"
