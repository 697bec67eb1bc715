# Sourced by the scripts that run the real program on an X server of their own.
# start_xvfb WORKDIR [SIZE]: starts Xvfb on a display it finds free (SIZE: WxHxDEPTH,
# 1600x1000x24 unless given), waits until it answers, and sets DISPLAY and xvfb_pid; the
# server's messages go to WORKDIR/xvfb.log.
# stop_xvfb: ends it.
# stop_process PID: ends a process of the test (none when PID is empty) and waits for it.
# find_window NAME [SECONDS]: prints the first visible window whose name matches the
# pattern NAME, waiting SECONDS (20) for one; returns 1, printing nothing, if none shows.
# answer_close_question PID [SECONDS]: while PID runs, waits SECONDS (20) for the question
# that a window with unsaved changes asks before it closes, and answers "Neuložiť" (Alt+N).
# close_unsaved CLOSE_WINDOW: closes $window as a window manager does (CLOSE_WINDOW is the
# tool that sends the request), answers the question with Neuložiť, waits 10 s for the
# program $program_pid to end and sets exit_status to its exit status; returns 1 if it did not
# end.
# start_program_window PROGRAM WORKDIR: the Linux program on a server of its own, its window
# shown; sets program_pid and window (below).
# settled_screenshot PNG: the whole screen in PNG once two screenshots $screenshot_pause
# seconds apart (0.2) are alike; after $screenshot_seconds (10) the last one is kept as it is.
# begin_test WORKDIR: WORKDIR made anew and its absolute path in $work, a private runtime folder
# for the desktop's programs, the window's places (window-places.sh), and an EXIT trap that
# ends the program $program_pid and the server.
# The programs started after start_xvfb keep their recovery copies in WORKDIR/state, a folder
# of this run's own that starts empty, so that no copy left by one run reaches another.
xvfb_pid=""
source "$(dirname "${BASH_SOURCE[0]}")/window-places/window-places.sh"

begin_test() {
  rm -rf "$1"
  mkdir -p "$1"
  work=$(cd "$1" && pwd)
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
  program_pid=""
  trap 'stop_process "$program_pid"; stop_xvfb' EXIT
}

# A server given -displayfd tries the numbers' sockets before it takes a number's lock, and in
# parallel runs a program has found its display's socket gone: so the number is chosen here,
# where the lock comes first, from a random one on; the server is ours once the lock names it.
# -noreset: by default the server starts over each time its last client leaves, and a client
# that connects meanwhile is refused. The readiness check here, and the program's own check of
# the display, each leave right before the next connects; under load the program's toolkit
# found the server starting over ("could not connect to display").
start_xvfb() {
  local work=$1 size=${2:-1600x1000x24} first=$((100 + RANDOM % 400)) n
  mkdir -p "$work"
  rm -rf "$work/state"
  mkdir -p "$work/state"
  export XDG_STATE_HOME="$work/state"
  for n in $(seq "$first" 499) $(seq 100 "$((first - 1))"); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "$size" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      kill -0 "$xvfb_pid" 2>/dev/null || break  # another server took the number first
      if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock")" = "$xvfb_pid" ] && DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    stop_process "$xvfb_pid"
    xvfb_pid=""
  done
  echo "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")" >&2
  return 1
}

# A fixed pause before a screenshot was too short on a loaded machine: a window still
# painting its controls was taken.
settled_screenshot() {
  local png=$1 previous=${1%.png}.previous.png pause=${screenshot_pause:-0.2} tries
  tries=$(awk -v s="${screenshot_seconds:-10}" -v p="$pause" 'BEGIN { print int(s / p) }')
  import -window root "$previous"
  for _ in $(seq "$tries"); do
    sleep "$pause"
    import -window root "$png"
    [ "$(compare -metric AE "$previous" "$png" null: 2>&1)" = 0 ] && break
    mv "$png" "$previous"
  done
  if [ -f "$png" ]; then rm -f "$previous"; else mv "$previous" "$png"; fi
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

# A failed connection to the server is asked again, as a window not yet there is: a test's
# xdotool has been refused once by a server that answered the calls before and after it.
find_window() {
  local name=$1 tries=$((${2:-20} * 5)) window
  for _ in $(seq "$tries"); do
    window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1) || true
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

answer_close_question() {
  local pid=$1 tries=$((${2:-20} * 5)) question
  for _ in $(seq "$tries"); do
    kill -0 "$pid" 2>/dev/null || return 0
    question=$(xdotool search --onlyvisible --name '^kresbar$' 2>/dev/null | head -n 1) || true
    if [ -n "$question" ]; then
      sleep 0.5
      xdotool windowfocus "$question" 2>/dev/null || true
      xdotool key alt+n 2>/dev/null || true
      return 0
    fi
    sleep 0.2
  done
}

# start_program_window PROGRAM WORKDIR: starts a server (start_xvfb WORKDIR), then PROGRAM on it
# as a user's desktop would (no platform forced), its output in WORKDIR/program.log, and waits
# for its window "PelunkaKresli"; sets program_pid and window. An EXIT trap ends both. When no
# window shows, says so with the program's output on stderr and returns 1.
start_program_window() {
  local program=$1 work=$2
  program_pid=""
  trap 'stop_process "$program_pid"; stop_xvfb' EXIT
  start_xvfb "$work" || return 1
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  if ! window=$(find_window 'PelunkaKresli$'); then
    echo "the window did not show: $(cat "$work/program.log")" >&2
    return 1
  fi
  sleep 0.5  # the first paint
}

close_unsaved() {
  "$1" "$window"
  answer_close_question "$program_pid" 10
  timeout 10 tail --pid="$program_pid" -f /dev/null || return 1
  exit_status=0
  wait "$program_pid" || exit_status=$?
  program_pid=""
}
