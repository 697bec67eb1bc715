#!/usr/bin/env bash
# xvfb-end-to-end.sh PROGRAM WORKDIR: the real program on an X server of its own (Xvfb),
# driven with xdotool as a user would: a pen colour and a fill colour from the lists, the
# rectangle tool and a drag, the freehand pen in another colour and a stroke, then the pen
# width from the keyboard, the cross hatch and an ellipse. The
# drawing area in a screenshot of the whole screen must equal, pixel for pixel, what
# canvas-replay draws for the same canvas operations. Closing the window then ends the
# program with exit status 0. WORKDIR keeps the screenshot.
set -euo pipefail
program=$1
work=$2
mkdir -p "$work"
replay=${CANVAS_REPLAY:?CANVAS_REPLAY names the canvas-replay tool}
close_window=${CLOSE_WINDOW:?CLOSE_WINDOW names the close-window tool}

source "$(dirname "$0")/../xvfb-server.sh"
source "$(dirname "$0")/../window-places/window-places.sh"
window_x=$CLIENT_X window_y=$CLIENT_Y
image_x=$((window_x + IMAGE_X)) image_y=$((window_y + IMAGE_Y))
start_program_window "$program" "$work" || exit 1

click() { xdotool mousemove "$((window_x + $1))" "$((window_y + $2))" click 1; sleep 0.2; }
keys() { for _ in $(seq "$2"); do xdotool key "$1"; sleep 0.05; done; }
move_in_image() { xdotool mousemove "$((image_x + $1))" "$((image_y + $2))"; sleep 0.15; }

# A click in a list, Home, then Down to the wanted entry: clRed (10th), clBlue (13th),
# clYellow (12th).
click 40 40; keys Home 1; keys Down 9
click 40 296; keys Home 1; keys Down 12
click 200 90                                  # obdlznik
move_in_image 100 80; xdotool mousedown 1; sleep 0.15
move_in_image 200 150; move_in_image 400 300; xdotool mouseup 1; sleep 0.2
click 200 50                                  # pero
click 40 40; keys Home 1; keys Down 11
move_in_image 450 50; xdotool mousedown 1; sleep 0.15
move_in_image 580 60; move_in_image 580 200; xdotool mouseup 1; sleep 0.2
keys Tab 1; keys Right 1                      # from the pen list to the pen width: 6, white
click 172 450                                 # cross
click 200 127                                 # elipsa
move_in_image 60 300; xdotool mousedown 1; sleep 0.15
move_in_image 160 380; move_in_image 250 450; xdotool mouseup 1; sleep 0.5

import -window root "$work/screen.png"
convert "$work/screen.png" -crop "${IMAGE_W}x${IMAGE_H}+$image_x+$image_y" +repage "$work/drawing-area.png"

cat >"$work/expected.script" <<'SCRIPT'
brush 0 0
fillrect 0 0 924 534
pen 255 1
brush 0xFF0000 0
snap
restore
rect 100 80 200 150
restore
rect 100 80 400 300
pen 0x00FFFF 1
moveto 450 50
lineto 580 60
lineto 580 200
pen 0xFFFFFF 6
brush 0xFF0000 6
snap
restore
ellipse 60 300 160 380
restore
ellipse 60 300 250 450
SCRIPT
"$replay" "$work/expected.script" "$work/expected.ppm"

differing=$(compare -metric AE "$work/drawing-area.png" "$work/expected.ppm" "$work/difference.png" 2>&1 || true)
echo "pixels that differ from canvas-replay: $differing"
window_colour=$(convert "$work/screen.png" -format "%[hex:p{$((window_x + 285)),$((window_y + 300))}]" info:)
echo "window background: #$window_colour"
kill -0 "$program_pid"                                   # still running after all of it
if [ "$differing" != "0" ] || [ "$window_colour" != "B1C2FC" ]; then exit 1; fi

# The close request as a window manager sends it when the user clicks the close box; the
# drawing is not saved, so the program asks first.
close_unsaved "$close_window" || { echo "the program did not end when its window was closed"; exit 1; }
status=$exit_status
echo "exit status after closing the window: $status"
exit "$status"
