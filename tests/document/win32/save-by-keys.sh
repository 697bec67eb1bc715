#!/usr/bin/env bash
# save-by-keys.sh WINE_RUN CANVAS_REPLAY WORKDIR: the Windows program under wine on a virtual
# X display: a teal rectangle dragged, Ctrl+S, the common file dialog answered by typing a
# name and Enter; the file written holds canvas-replay's picture pixel for pixel, and a second
# Ctrl+S writes again without asking. Then a right click on the window's background opens the
# menu, and its entry "Späť" (chosen with the keys) takes the rectangle back. Then what keeps
# the drawing: a new rectangle, Alt+F4 asks and Escape keeps the window; the program killed
# (its X connection cut), the next start offers the recovery copy and Enter puts it back pixel
# for pixel, titled "*PelunkaKresli" (no file name); Alt+F4 and Enter (Uložiť) ask for a name,
# and the file typed holds the picture, and the program ends with exit code 0. WORKDIR keeps
# the files and screenshots.
set -euo pipefail
source "$(dirname "$0")/../../win32/x-display.sh"
wine_run=$1 replay=$2
begin_test "$3"
fail() { echo "save-by-keys: $*" >&2; exit 1; }

start_display "$work"
start_window "$work/program.log" "$wine_run" src/kresbar/kresbar.exe || fail "no window"
wait_for() {  # wait_for TITLE: until a visible window of that name shows
  for _ in $(seq 240); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
    sleep 0.5
  done
  fail "no window \"$1\""
}
sleep 1

click_at() { xdotool mousemove $((CLIENT_X + $1)) $((CLIENT_Y + $2)) click "${3:-1}"; sleep 0.5; }
in_image() { xdotool mousemove $((CLIENT_X + IMAGE_X + $1)) $((CLIENT_Y + IMAGE_Y + $2)); sleep 0.3; }
area_differs_from() {  # area_differs_from PPM NAME: pixels of the drawing area on the screen that differ
  import -window root "$work/$2.png"
  convert "$work/$2.png" -crop "${IMAGE_W}x${IMAGE_H}+$((CLIENT_X + IMAGE_X))+$((CLIENT_Y + IMAGE_Y))" +repage "$work/$2-area.png"
  compare -metric AE "$work/$2-area.png" "$1" null: 2>&1 || true
}

click_at 60 $((34 + 6 * 27 + 13))   # clTeal in the pen colour list
click_at 207 91                      # obdlznik
in_image 100 100; xdotool mousedown 1; sleep 0.3
in_image 200 150; in_image 300 220; xdotool mouseup 1; sleep 0.5

printf 'brush 0 0\nfillrect 0 0 924 534\npen 0x808000 1\n' >"$work/black.canvas"
cp "$work/black.canvas" "$work/rectangle.canvas"
echo "rect 100 100 300 220" >>"$work/rectangle.canvas"
"$replay" "$work/black.canvas" "$work/black.ppm"
"$replay" "$work/rectangle.canvas" "$work/rectangle.ppm"

xdotool key ctrl+s
wait_for 'Uložiť obrázok'
sleep 2
windows_name="Z:${work//\//\\}\\saved"
xdotool type --delay 30 "$windows_name"
xdotool key Return
for _ in $(seq 60); do [ -s "$work/saved.png" ] && break; sleep 0.5; done
failures=0
differing=$(compare -metric AE "$work/saved.png" "$work/rectangle.ppm" null: 2>&1 || true)
echo "saved.png: $differing pixels differ from canvas-replay"
[ "$differing" = 0 ] || failures=$((failures + 1))

# The menu on the background: its first entry takes the rectangle back; then Ctrl+S saves
# again without a dialog, replacing the file.
click_at 285 300 3
sleep 1
xdotool key Down Return   # the first entry: Späť
sleep 1
differing=$(area_differs_from "$work/black.ppm" after-menu-undo)
echo "after Späť from the menu: $differing pixels differ from the black picture"
[ "$differing" = 0 ] || failures=$((failures + 1))
rm -f "$work/saved.png"
xdotool key ctrl+s
for _ in $(seq 60); do [ -s "$work/saved.png" ] && break; sleep 0.5; done
if xdotool search --onlyvisible --name 'Uložiť obrázok' >/dev/null 2>&1; then
  echo "the second Ctrl+S asked for a name"; failures=$((failures + 1))
fi
differing=$(compare -metric AE "$work/saved.png" "$work/black.ppm" null: 2>&1 || true)
echo "saved.png again: $differing pixels differ from the black picture"
[ "$differing" = 0 ] || failures=$((failures + 1))

in_image 100 100; xdotool mousedown 1; sleep 0.3
in_image 200 150; in_image 300 220; xdotool mouseup 1; sleep 0.5
xdotool mousemove $((CLIENT_X + 285)) $((CLIENT_Y + 300)); sleep 0.3
xdotool key alt+F4
wait_for '^kresbar$'
sleep 1
answer_box Escape
kill -0 "$program_pid" 2>/dev/null || fail "Zrušiť ended the program"
differing=$(area_differs_from "$work/rectangle.ppm" after-cancel)
echo "after Zrušiť: $differing pixels differ from the rectangle"
[ "$differing" = 0 ] || failures=$((failures + 1))

copies="$XDG_STATE_HOME/kresbar"
for _ in $(seq 60); do compgen -G "$copies/recovery-*.bmp" >/dev/null && break; sleep 0.5; done
compgen -G "$copies/recovery-*.bmp" >/dev/null || fail "no recovery copy in $copies"
xdotool windowkill "$window" 2>/dev/null || true
for _ in $(seq 60); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.5; done
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=""
compgen -G "$copies/recovery-*.bmp" >/dev/null || fail "the killed program left no recovery copy"

start_window "$work/program-again.log" "$wine_run" src/kresbar/kresbar.exe || fail "no window after the kill"
wait_for '^kresbar$'
sleep 1
answer_box Return; sleep 1
differing=$(area_differs_from "$work/rectangle.ppm" recovered)
echo "recovered: $differing pixels differ from the picture before the kill"
[ "$differing" = 0 ] || failures=$((failures + 1))
title=$(xdotool getwindowname "$window")
echo "title after the recovery: $title"
[ "$title" = "*PelunkaKresli" ] || failures=$((failures + 1))

xdotool mousemove $((CLIENT_X + 285)) $((CLIENT_Y + 300)); sleep 0.3
xdotool key alt+F4
wait_for '^kresbar$'
sleep 1
answer_box Return
wait_for 'Uložiť obrázok'
sleep 2
xdotool type --delay 30 "Z:${work//\//\\}\\closing"
xdotool key Return
for _ in $(seq 120); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.5; done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs after Uložiť at its close"
status=0
wait "$program_pid" || status=$?
program_pid=""
echo "exit code after Uložiť at the close: $status"
[ "$status" = 0 ] || failures=$((failures + 1))
differing=$(compare -metric AE "$work/closing.png" "$work/rectangle.ppm" null: 2>&1 || true)
echo "closing.png: $differing pixels differ from canvas-replay"
[ "$differing" = 0 ] || failures=$((failures + 1))
if compgen -G "$copies/recovery-*.bmp" >/dev/null; then echo "the normal end left its copy"; failures=$((failures + 1)); fi
exit "$failures"
