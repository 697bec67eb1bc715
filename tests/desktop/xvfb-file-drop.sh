#!/usr/bin/env bash
# xvfb-file-drop.sh PROGRAM XDND-DROP WORKDIR: files dropped on the real window on an X server
# of its own (Xvfb) through the X drag-and-drop protocol, as a file manager drops them: each
# row drops, then checks the window's answer and the drawing area's top-left corner (each
# picture is one colour, 40 x 30). A picture opens wherever it is dropped on the window, as
# Ctrl+O opens it (Ctrl+Z takes it back); of several files the first; a bad file gets the
# message box; a drop during a drag in the drawing area, or of no local file, changes nothing.
set -uo pipefail
program=$1 drop=$2
. "$(dirname "$0")/../xvfb-server.sh"
begin_test "$3"
start_xvfb "$work" || exit 1

window_x=$CLIENT_X window_y=$CLIENT_Y image_x=$((CLIENT_X + IMAGE_X)) image_y=$((CLIENT_Y + IMAGE_Y))
for colour in FF0000 00FF00 0000FF FFFF00 FFFFFF; do convert -size 40x30 "xc:#$colour" "$work/$colour.png"; done
cp "$work/0000FF.png" "$work/modrý obrázok.png"
echo "no picture" >"$work/text.png"
uri() { python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$1"; }

env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(find_window 'PelunkaKresli$') || { echo "the window did not show: $(cat "$work/program.log")"; exit 1; }
sleep 0.5
failures=0

# The colour of the drawing area's top-left 40 x 30, "mixed" when it is not one colour.
top_left() {
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "40x30+$image_x+$image_y" +repage -unique-colors -format '%w %[hex:p{0,0}]' info: |
    awk '{print ($1 == 1 ? $2 : "mixed")}'
}

# row NAME "X Y" URI-LIST ANSWER COLOUR [box]: drops URI-LIST at the window's (X, Y); the
# window must answer ANSWER (accepted/refused/either), then show COLOUR at the top-left, after
# closing a message box when the row says so.
row() {
  local name=$1 at=$2 uris=$3 answer=$4 colour=$5 box=${6:-} got shown
  got=$("$drop" "$window" $((window_x + ${at% *})) $((window_y + ${at#* })) "$uris" 2>&1 | head -n 1)
  sleep 0.5
  if [ "$box" = box ]; then
    if find_window '^kresbar$' 5 >/dev/null; then xdotool key Return; sleep 0.3; else got="$got, no message box"; fi
  fi
  shown=$(top_left)
  if { [ "$got" = "$answer" ] || { [ "$answer" = either ] && [ -n "$got" ]; }; } && [ "$shown" = "$colour" ]; then
    echo "ok   $name -> $got, top-left $shown"
  else echo "FAIL $name -> $got, top-left $shown; expected $answer, $colour${box:+, a message box}"; failures=$((failures + 1)); fi
}

# name                           dropped at  the list                                          answer   top-left
row "a PNG on the drawing area"    "500 200"  "$(uri "$work/FF0000.png")"                         accepted FF0000
row "a PNG on a colour list"       "40 40"    "$(uri "$work/00FF00.png")"                         accepted 00FF00
row "a PNG on a button"            "60 505"   "$(uri "$work/FFFF00.png")"                         accepted FFFF00
row "a non-ASCII name"             "150 300"  "$(uri "$work/modrý obrázok.png")"                  accepted 0000FF
row "two files: the first"         "500 200"  "$(uri "$work/FF0000.png")"$'\r\n'"$(uri "$work/FFFFFF.png")" accepted FF0000
row "a bad file"                   "500 200"  "$(uri "$work/text.png")"                           accepted FF0000 box
row "a web address"                "500 200"  "http://example.invalid/a.png"                      refused  FF0000

# One open is one step: Ctrl+Z takes the last picture back to the one before.
xdotool mousemove $((window_x + 285)) $((window_y + 300)) click 1 key ctrl+z; sleep 0.4
shown=$(top_left)
if [ "$shown" = 0000FF ]; then echo "ok   Ctrl+Z after the drops -> top-left $shown"
else echo "FAIL Ctrl+Z after the drops -> top-left $shown, expected 0000FF"; failures=$((failures + 1)); fi

# During a drag in the drawing area (the pen, away from the corner) a drop opens nothing.
# Whether the window answers such a drop at all depends on the toolkit's hold on the pointer
# and on timing (seen both ways): either answer will do, the picture must not change.
xdotool mousemove $((image_x + 300)) $((image_y + 300)) mousedown 1; sleep 0.2
xdotool mousemove $((image_x + 350)) $((image_y + 320)); sleep 0.2
row "a PNG during a drag"          "500 200"  "$(uri "$work/FFFFFF.png")"                         either   0000FF
xdotool mouseup 1; sleep 0.3
shown=$(top_left)
if [ "$shown" = 0000FF ]; then echo "ok   after the drag -> top-left $shown"
else echo "FAIL after the drag -> top-left $shown, expected 0000FF"; failures=$((failures + 1)); fi
kill -0 "$program_pid" || { echo "FAIL the program ended"; failures=$((failures + 1)); }
exit $((failures > 0))
