# Sourced by the scripts that drive the Windows program under wine. With ../xvfb-server.sh it
# gives begin_test and CLIENT_X, CLIENT_Y, CLIENT_W, CLIENT_H: the window's client area on the
# screen; IMAGE_X, IMAGE_Y, IMAGE_W, IMAGE_H: the drawing area in it.
#
# start_display OUT starts a virtual X server of 1600 x 900 on a free display number (see
# ../xvfb-server.sh), exports DISPLAY and sets xvfb_pid (begin_test's EXIT trap ends it).
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb-server.sh"
# The Windows program takes its state folder from KRESBAR_STATE_DIR, as a Windows path (wine
# sets LOCALAPPDATA itself): the same folder of this run's own.
start_display() {
  start_xvfb "$1" 1600x900x24 || return 1
  export KRESBAR_STATE_DIR="Z:${XDG_STATE_HOME//\//\\}\\kresbar"
}

# Screenshots (settled_screenshot) settle for a second, up to 40 s: a program under emulation
# on a busy machine may still be painting.
screenshot_pause=1 screenshot_seconds=40

# start_window LOG COMMAND...: starts the Windows program with COMMAND (wine-run and its
# arguments), its output appended to LOG, and waits for its window "PelunkaKresli"; sets
# program_pid and window (the caller's EXIT trap ends the program). On a loaded machine the
# window has been found as large as the whole window with the frame wine draws, before it
# became the client area alone: so a window found is given 30 s to become the client area
# (the caller checks where it is).
# Under emulation a wine start now and then hangs before the program runs (every process of
# the wine session asleep): a start that shows no window within 100 s is ended and made
# again, three times at most. On failure says why on stderr and returns 1.
start_window() {
  local log=$1 attempt
  shift
  for attempt in 1 2 3; do
    "$@" >>"$log" 2>&1 &
    program_pid=$!
    for _ in $(seq 200); do
      window=$(xdotool search --name 'PelunkaKresli$' 2>/dev/null | head -n 1) || true
      if [ -n "$window" ]; then
        wait_for_client_area
        return 0
      fi
      if ! kill -0 "$program_pid" 2>/dev/null; then
        echo "the program ended before showing its window: $(tail -n 20 "$log")" >&2
        return 1
      fi
      sleep 0.5
    done
    echo "no window 100 s after start $attempt; starting again" | tee -a "$log" >&2
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  done
  echo "no window \"PelunkaKresli\" after three starts" >&2
  return 1
}

# answer_box KEY: gives the program's message box ("kresbar") the keys by a click on its text
# (without a window manager nothing else moves the focus there, and wine takes no key sent to a
# window that does not have it), presses KEY and waits (30 s at most, as under emulation) until
# the box has gone.
answer_box() {
  local box X="" Y=""
  box=$(xdotool search --onlyvisible --name '^kresbar$' 2>/dev/null | head -n 1)
  [ -n "$box" ] || return 0
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove "$((X + 60))" "$((Y + 12))" click 1; sleep 0.5
  xdotool key "$1"
  for _ in $(seq 60); do
    xdotool search --onlyvisible --name '^kresbar$' >/dev/null 2>&1 || break
    sleep 0.5
  done
  sleep 1
}

# wait_for_client_area: waits (30 s at most) until the X window $window is the client area.
wait_for_client_area() {
  for _ in $(seq 150); do
    (X="" Y="" WIDTH="" HEIGHT=""
     eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)"
     [ "$X,$Y,$WIDTH,$HEIGHT" = "$CLIENT_X,$CLIENT_Y,$CLIENT_W,$CLIENT_H" ]) && return 0
    sleep 0.2
  done
}
