#!/usr/bin/env bash
# win32-desktop.sh WINE_RUN XDND_DROP WORKDIR: the Windows program under wine on a virtual X
# display, started as the desktop starts it: with a picture whose name is not ASCII on its
# command line (it shows at the top-left of the drawing area), then a picture dropped on the
# window through the X drag-and-drop protocol, which wine hands to the window as WM_DROPFILES
# (it shows instead), and a dropped file that is no picture gets the message box. Then
# --version and an unknown option answer in a message box and end with 0 and 2 without the
# window. WORKDIR keeps the screenshots.
set -uo pipefail
source "$(dirname "$0")/../win32/x-display.sh"
wine_run=$1 drop=$2
begin_test "$3"
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
start_display "$work"

# The drawing area's top-left 40 x 30: its one colour, or "mixed".
top_left() {
  settled_screenshot "$work/$1.png"
  convert "$work/$1.png" -crop "40x30+$((CLIENT_X + IMAGE_X))+$((CLIENT_Y + IMAGE_Y))" +repage -unique-colors \
    -format '%w %[hex:p{0,0}]' info: | awk '{print ($1 == 1 ? $2 : "mixed")}'
}
windows_name() { local path=${1//\//\\}; echo "Z:$path"; }

convert -size 40x30 xc:'#FF0000' "$work/červený obrázok.png"
convert -size 40x30 xc:'#00FF00' "$work/zelený.png"
start_window "$work/program.log" "$wine_run" src/kresbar/kresbar.exe "$(windows_name "$work/červený obrázok.png")" ||
  { fail "no window: $(tail -n 5 "$work/program.log")"; exit 1; }
shown=$(top_left opened)
[ "$shown" = FF0000 ] && echo "ok   a non-ASCII name on the command line -> top-left $shown" ||
  fail "a non-ASCII name on the command line -> top-left $shown, expected FF0000"

uri=$(python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$work/zelený.png")
got=$("$drop" "$window" $((CLIENT_X + 500)) $((CLIENT_Y + 200)) "$uri" 2>&1 | tr '\n' ' ')
shown=$(top_left dropped)
[ "$shown" = 00FF00 ] && echo "ok   a dropped picture ($got) -> top-left $shown" ||
  fail "a dropped picture ($got) -> top-left $shown, expected 00FF00"
# A file that is no picture: the message box, and the picture stays.
echo "no picture" >"$work/text.png"
uri=$(python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$work/text.png")
"$drop" "$window" $((CLIENT_X + 500)) $((CLIENT_Y + 200)) "$uri" >/dev/null 2>&1
if find_window '^kresbar$' 60 >/dev/null; then
  answer_box Return
  shown=$(top_left refused)
  [ "$shown" = 00FF00 ] && echo "ok   a dropped file that is no picture -> message box, top-left $shown" ||
    fail "a dropped file that is no picture -> top-left $shown, expected 00FF00"
else
  fail "a dropped file that is no picture: no message box"
fi
stop_process "$program_pid"
program_pid=""

# Without a window: the message box, closed with Enter, and the exit status.
# answer NAME STATUS ARGUMENTS...
answer() {
  local name=$1 status=$2 got=0
  shift 2
  "$wine_run" src/kresbar/kresbar.exe "$@" >>"$work/program.log" 2>&1 &
  program_pid=$!
  if ! find_window '^kresbar$' 120 >/dev/null; then
    fail "$name: no message box: $(tail -n 5 "$work/program.log")"
    stop_process "$program_pid"; program_pid=""
    return
  fi
  xdotool search --onlyvisible --name 'PelunkaKresli$' >/dev/null 2>&1 && fail "$name: the window showed"
  answer_box Return
  if ! timeout 60 tail --pid="$program_pid" -f /dev/null; then
    fail "$name: the program still runs 60 s after Return in its message box"
    stop_process "$program_pid"; program_pid=""
    return
  fi
  wait "$program_pid" || got=$?
  program_pid=""
  [ "$got" = "$status" ] && echo "ok   $name -> message box, exit status $got" || fail "$name: exit status $got, expected $status"
}
answer "--version" 0 --version
answer "an unknown option" 2 --bogus
exit $((failures > 0))
