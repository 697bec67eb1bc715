# Sourced by the tests that run a program on an X server of their own (Xvfb).
#   start_own_display LOG   starts Xvfb on the first of :91 to :95 where one comes up (another
#                           run may hold one), exports DISPLAY and sets xvfb_pid
#   stop_process PID        ends a process of the test and waits for it

stop_process() {
  if [ -n "$1" ]; then kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; fi
}

start_xvfb_on() {  # start_xvfb_on DISPLAY LOG
  Xvfb "$1" -screen 0 1600x1000x24 -nolisten tcp >"$2" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    DISPLAY=$1 xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

start_own_display() {
  local n
  for n in 91 92 93 94 95; do
    [ -e /tmp/.X$n-lock ] && continue
    if start_xvfb_on ":$n" "$1"; then export DISPLAY=:$n; return 0; fi
    stop_process "$xvfb_pid"; xvfb_pid=""
  done
  echo "no X server could be started on :91 to :95"
  return 1
}
