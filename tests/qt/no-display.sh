#!/usr/bin/env bash
# no-display.sh PROGRAM: where no display can be opened the program prints one line on
# stderr and ends with exit status 1, without aborting. Cases: no DISPLAY at all, the X11
# platform asked for with no DISPLAY, and a DISPLAY that names no server.
set -u
program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
failures=0

check() {  # check NAME ENV-ASSIGNMENTS...
  local name=$1; shift
  timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >/dev/null 2>"$err"
  local status=$? lines
  lines=$(wc -l <"$err")
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q '^kresbar: cannot open the display' "$err"; then
    echo "FAIL $name: exit status $status, $lines lines on stderr:"
    cat "$err"
    failures=$((failures + 1))
  else
    echo "ok   $name: $(cat "$err")"
  fi
}

check "no display"
check "xcb, no display" QT_QPA_PLATFORM=xcb
# A display number that no server has taken: no lock file, no socket.
free=79
while [ -e "/tmp/.X$free-lock" ] || [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
check "display without a server" DISPLAY=":$free"
exit $((failures > 0))
