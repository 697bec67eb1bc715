#!/usr/bin/env bash
# command-line.sh PROGRAM WORKDIR: the real program given a command line, on an X server of
# its own (Xvfb): each row -> whether the window shows, the exit status, what is printed, and
# the picture: a file given is opened as Ctrl+O opens it (its pixels at the top-left of the
# drawing area, one step that Ctrl+Z takes back), a bad or missing one gets the message box
# and leaves the picture black. WORKDIR keeps the pictures and screenshots.
set -uo pipefail
program=$1
. "$(dirname "$0")/../xvfb-server.sh"
begin_test "$2"
start_xvfb "$work" || exit 1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

image_x=$((CLIENT_X + IMAGE_X)) image_y=$((CLIENT_Y + IMAGE_Y))
convert -size 40x30 xc:'#FF0000' -fill '#00FF00' -draw 'rectangle 10,5 29,24' "$work/picture.png"
cp "$work/picture.png" "$work/obrázok čiary.png"
echo "no picture" >"$work/text.png"
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# No window: the status and the text printed on standard output and standard error.
# without_window NAME STATUS STDOUT-PATTERN STDERR-LINES ARGUMENTS...
without_window() {
  local name=$1 status=$2 pattern=$3 lines=$4 got
  shift 4
  timeout 10 "$program" "$@" >"$work/out" 2>"$work/err"
  got=$?
  if [ "$got" != "$status" ]; then fail "$name: exit status $got, expected $status"
  elif ! grep -Eq -- "$pattern" "$work/out" "$work/err"; then fail "$name: no line matches $pattern: $(cat "$work/out" "$work/err")"
  elif [ "$(wc -l <"$work/err")" != "$lines" ]; then fail "$name: $(wc -l <"$work/err") lines on stderr: $(cat "$work/err")"
  else echo "ok   $name -> $got: $(head -n 1 "$work/out" "$work/err" | grep -v '^==>' | tr -s '\n' ' ')"
  fi
}

# The drawing area: the top-left 40 x 30 against the picture and the rest black, within 10 s
# (on a loaded machine the file opened after the window showed may take its time).
area_shows() {
  local shot=$work/$1.png expected=$2 top_left rest
  for _ in $(seq 20); do
    import -window root "$shot"
    convert "$shot" -crop "40x30+$image_x+$image_y" +repage "$work/$1-top-left.png"
    top_left=$(compare -metric AE "$work/$1-top-left.png" "$expected" null: 2>&1)
    rest=$(convert "$shot" -crop "568x466+$((image_x + 40))+$((image_y + 30))" +repage -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)
    [ "$top_left" = 0 ] && [ "$rest" = 0 ] && return 0
    sleep 0.5
  done
  return 1
}

# With the window (a click on its background gives it the keys for Ctrl+Z):
# NAME EXPECTED-PICTURE MESSAGE-BOX(yes/no) ARGUMENTS...
with_window() {
  local name=$1 expected=$2 box=$3 status
  shift 3
  rm -rf "$XDG_STATE_HOME/kresbar"  # each run starts with no recovery copy of the one before
  "${launch[@]}" "$program" "$@" >"$work/out" 2>"$work/err" &
  program_pid=$!
  if ! find_window 'PelunkaKresli$' >/dev/null; then fail "$name: no window: $(cat "$work/err")"; stop_process "$program_pid"; program_pid=""; return; fi
  sleep 1
  if [ "$box" = yes ]; then
    if find_window '^kresbar$' 5 >/dev/null; then xdotool key Return; sleep 0.5
    else fail "$name: no message box"; fi
  fi
  if ! area_shows "$name" "$expected"; then fail "$name: the drawing area does not show $expected"
  elif [ "$expected" != "$work/black.png" ] && { xdotool mousemove 843 434 click 1 key ctrl+z; sleep 0.5; ! area_shows "$name-undone" "$work/black.png"; }; then
    fail "$name: Ctrl+Z did not take the open back"
  else echo "ok   $name -> window, $(basename "$expected") at the top-left"
  fi
  kill "$program_pid"; wait "$program_pid" 2>/dev/null; program_pid=""
}
convert -size 40x30 xc:black "$work/black.png"
launch=(env)  # the program's environment

# name                      status  printed                                     stderr lines  arguments
without_window "help"            0 '^Usage: kresbar \[FILE\]$'                     0 --help
without_window "version"         0 '^kresbar 1\.0$'                                0 --version
without_window "unknown option"  2 "^kresbar: unknown option '--bogus' \(kresbar --help" 1 --bogus "$work/picture.png"
without_window "two files"       2 '^kresbar: one file at a time'                  1 "$work/picture.png" "$work/picture.png"
without_window "option without its value" 2 "needs a value"                        1 -display

# name                      the drawing area shows    message box  arguments
with_window "no argument"       "$work/black.png"   no
with_window "a PNG"             "$work/picture.png" no   "$work/picture.png"
with_window "a non-ASCII name"  "$work/picture.png" no   "$work/obrázok čiary.png"
with_window "a bad file"        "$work/black.png"   yes  "$work/text.png"
with_window "a missing file"    "$work/black.png"   yes  "$work/none.png"
# The toolkit's own option names the display where the environment names none.
launch=(env -u DISPLAY)
with_window "-display, no DISPLAY" "$work/picture.png" no -display "$DISPLAY" "$work/picture.png"
exit $((failures > 0))
