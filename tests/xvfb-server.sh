# Sourced by the scripts that run the real program on an X server of their own.
# start_xvfb WORKDIR [SIZE]: starts Xvfb on a display it finds free (SIZE: WxHxDEPTH,
# 1600x1000x24 unless given), waits until it answers, and sets DISPLAY and xvfb_pid.
# stop_xvfb: ends it.
# stop_process PID: ends a process of the test (none when PID is empty) and waits for it.
xvfb_pid=""

start_xvfb() {
  local work=$1 size=${2:-1600x1000x24} number=""
  mkdir -p "$work"
  : >"$work/xvfb.display"
  Xvfb -displayfd 1 -screen 0 "$size" -nolisten tcp >"$work/xvfb.display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    number=$(head -n 1 "$work/xvfb.display")
    if [ -n "$number" ] && DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
      export DISPLAY=":$number"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")" >&2
  return 1
}

stop_xvfb() {
  stop_process "$xvfb_pid"
  xvfb_pid=""
}

stop_process() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
