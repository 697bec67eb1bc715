#!/usr/bin/env bash
# kresbar.sh PROGRAM WORK-DIR: the real program given a platform it cannot use, and losing
# its X server while it runs, with an X server of its own (Xvfb) answering where one should:
# input -> exit status and the one line printed. (No display at all: tests/qt/no-display.sh.)
# Before its X server goes, the window is resized far beyond the screen, as a script may do
# where no window manager stands between: it must stay within the screen.
set -u
program=$1 work=$2
here=$(dirname "$0")
. "$here/one-line.sh"
. "$here/../xvfb-server.sh"
trap 'stop_xvfb; rm -f "$_err"' EXIT
mkdir -p "$work"
start_xvfb "$work" 1600x1000x24 || exit 1
# Qt warns about a missing runtime folder on a line of its own; give it one.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
clean=(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# name                         status  the line                                                     environment
expect "platform that is none"     1 '^kresbar: cannot start the display platform: .*"bogus"'   "${clean[@]}" QT_QPA_PLATFORM=bogus "$program"
expect "platform with options"     1 '^kresbar: cannot start the display platform: .*"bogus"'   "${clean[@]}" QT_QPA_PLATFORM='bogus:size=9x9' "$program"
# (Without Qt's Wayland plugin Qt names the plugin it lacks; with it, the display it could not reach.)
expect "Wayland without a server"  1 '^kresbar: cannot start the display platform: .*("wayland"|wl_display)' "${clean[@]}" -u DISPLAY WAYLAND_DISPLAY=kresbar-none "$program"
expect "Wayland asked, no server"  1 '^kresbar: cannot (open the display|start the display platform)' \
                                                                                                 "${clean[@]}" -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=kresbar-none "$program"

"${clean[@]}" "$program" >/dev/null 2>"$_err" &
pid=$!
if ! window=$(find_window '^PelunkaKresli$'); then
  kill -0 "$pid" 2>/dev/null && state="still running" || state="ended"
  echo "FAIL no window \"PelunkaKresli\" within 20 s; the program has $state: $(head -c 600 "$_err")"
  stop_process "$pid"
  exit 1
fi

# resized_beyond NAME XDOTOOL-WORDS...: after the resizes the window is within the screen and
# the program's memory has never been near a picture of the whole window.
resized_beyond() {
  local name=$1 peak
  shift
  xdotool "$@"
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$window")"
  peak=$(awk '/^VmHWM/ {print int($2 / 1024)}' "/proc/$pid/status")
  if [ "$WIDTH" -le 1600 ] && [ "$HEIGHT" -le 1000 ] && [ "$peak" -lt 200 ]; then
    echo "ok   $name -> ${WIDTH} x ${HEIGHT}, peak ${peak} MB"
  else
    echo "FAIL $name -> ${WIDTH} x ${HEIGHT}, peak ${peak} MB; expected at most the screen, 1600 x 1000"
    failures=$((failures + 1))
  fi
}
resized_beyond "resized to 32767 x 32767" windowsize "$window" 32767 32767
# A burst: each resize arrives while the window's answer to the one before is on its way.
burst=()
for i in $(seq 100); do burst+=(windowsize "$window" 32767 32767 mousemove $((600 + i)) 300); done
resized_beyond "100 resizes to 32767 x 32767 in a burst" "${burst[@]}"

# The X server goes away under the running window.
stop_xvfb
timeout 20 tail --pid="$pid" -f /dev/null
wait "$pid"
report "X server ends under the window" 1 '^kresbar: The X11 connection broke' $?
summary
