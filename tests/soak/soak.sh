#!/usr/bin/env bash
# soak.sh PROGRAM CLOSE-WINDOW EVENTS [SEED]: the real Linux program on an X server of its own
# (Xvfb), fed a long random stream of user input through the X server: pointer moves anywhere
# on and around the window, presses and releases of the three buttons (drags on the drawing
# area, on the sliders, in the lists), clicks, wheel turns, keys (Tab, arrows, Home, End,
# Page Up and Down, space, Return, Escape, letters) and resizes from tiny to 32767 by 32767.
# The right-click menu on the background reaches the picture commands too: a file dialog that
# the stream opens is closed with Escape after its batch, and the files it may save land in a
# folder of the soak's own (the program's working and home folder). After EVENTS events the
# window is closed as a window manager closes it. Reports the events sent, the dialogs closed,
# whether the program died, hung or showed any other window (an exception report) on the
# way, and its memory at the start, at the end and at its peak. Exit status 0 when it lived
# through all of it and ended with 0.
# SOAK_DIR (a new temporary folder unless given) keeps the program's output, its memory and
# peak memory after each batch of events (memory.log), the last batch sent (last-batch) and,
# after a failure, the screen.
set -u
program=$1 close_window=$2 events=$3 seed=${4:-$RANDOM}
work=${SOAK_DIR:-$(mktemp -d)}
here=$(dirname "$0")
. "$here/../xvfb-server.sh"
. "$here/../window-places/window-places.sh"
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null; fi
  stop_xvfb
}
trap cleanup EXIT
start_xvfb "$work" 1600x1000x24 || exit 1
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

program=$(realpath "$program")
mkdir -p "$work/files"
(cd "$work/files" && exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY HOME="$work/files" \
  "$program" >"$work/program.log" 2>&1) &
program_pid=$!
window=$(find_window '^PelunkaKresli$') || { echo "the window did not show"; exit 1; }
sleep 0.5

memory() { awk -v what="$1" '$1 == what":" {print int($2 / 1024)}' "/proc/$program_pid/status" 2>/dev/null; }
alive() { kill -0 "$program_pid" 2>/dev/null; }
rss_start=$(memory VmRSS)

# One batch of the stream as xdotool words, from the seed and the batch's number. Points fall
# on the window's client area, or now and then anywhere on the screen.
batch_words() {  # batch_words NUMBER COUNT
  awk -v seed="$((seed * 100003 + $1))" -v count="$2" -v window="$window" \
      -v cx="$CLIENT_X" -v cy="$CLIENT_Y" -v cw="$CLIENT_W" -v ch="$CLIENT_H" 'BEGIN {
    srand(seed)
    split("Tab shift+Tab Up Down Left Right Home End Prior Next space Return Escape a x 1 plus minus", keys, " ")
    split("300x200 924x534 1x1 32767x32767 1600x1000 100x600 1200x300", sizes, " ")
    for (i = 0; i < count; i++) {
      if (rand() < 0.9) { x = cx + int(rand() * cw); y = cy + int(rand() * ch) }
      else { x = int(rand() * 1600); y = int(rand() * 1000) }
      r = rand() * 100
      if (r < 45) print "mousemove", x, y
      else if (r < 57) print "mousedown", 1 + int(rand() * 3)
      else if (r < 69) print "mouseup", 1 + int(rand() * 3)
      else if (r < 79) print "mousemove", x, y, "click --delay 0 1"
      else if (r < 83) print "click --delay 0", 4 + int(rand() * 2)
      else if (r < 99) print "key --delay 0", keys[1 + int(rand() * 18)]
      else { split(sizes[1 + int(rand() * 7)], wh, "x"); print "windowsize", window, wh[1], wh[2] }
    }
  }'
}

# CPU time the program has used, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$program_pid/stat" 2>/dev/null; }
# Waits until the program has taken the events sent (its CPU time stops growing); false when
# it is still busy after 20 seconds.
wait_idle() {
  local last now
  last=$(cpu_ticks)
  for _ in $(seq 400); do
    sleep 0.05
    now=$(cpu_ticks)
    [ "$now" = "$last" ] && return 0
    last=$now
  done
  return 1
}

# The program's visible windows other than popups (a scroll bar's menu is one) and the main
# window: a file dialog, or an exception report.
other_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    [ "$w" = "$window" ] && continue
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: no' && echo "$w"
  done
}
is_file_dialog() { [[ "$(xdotool getwindowname "$1" 2>/dev/null)" =~ ^(Otvoriť|Uložiť)\ obrázok ]]; }

# Closes the file dialogs that the stream opened (Escape, as a user gives up on one); false
# when another window shows, or a dialog stays.
close_dialogs() {
  local w
  for _ in 1 2 3; do
    w=$(other_windows | head -n 1)
    [ -z "$w" ] && return 0
    is_file_dialog "$w" || return 1
    xdotool windowfocus --sync "$w" key --delay 0 Escape 2>>"$work/xdotool.log"
    dialogs=$((dialogs + 1))
    wait_idle || return 1
  done
  [ -z "$(other_windows)" ]
}

# Events go in batches, one xdotool process each; between batches the program must have
# taken them, still live, and show no window but its own and the file dialogs.
batch=200 sent=0 dialogs=0 problem=""
while ((sent < events)); do
  n=$((events - sent < batch ? events - sent : batch))
  batch_words "$((sent / batch))" "$n" >"$work/last-batch"
  # shellcheck disable=SC2046  # the words are split on purpose
  xdotool $(cat "$work/last-batch") 2>>"$work/xdotool.log"
  sent=$((sent + n))
  echo "$sent $(memory VmRSS) $(memory VmHWM)" >>"$work/memory.log"
  if ! alive; then problem="the program died after $sent events"; break; fi
  if ! wait_idle; then problem="the program was still busy 20 s after $sent events (hung?)"; break; fi
  if ! close_dialogs; then
    problem="a window other than a file dialog (an exception report?) showed after $sent events"; break
  fi
  if ((sent % 10000 < batch)); then echo "  $sent events, $(memory VmRSS) MB"; fi
done
xdotool mouseup 1 mouseup 2 mouseup 3 2>/dev/null
rss_end=$(memory VmRSS)
rss_peak=$(memory VmHWM)

status=""
if [ -z "$problem" ]; then
  "$close_window" "$window"
  answer_close_question "$program_pid" 10
  if timeout 20 tail --pid="$program_pid" -f /dev/null; then
    wait "$program_pid"; status=$?
    [ "$status" -eq 0 ] || problem="the program ended with exit status $status when closed"
  else
    problem="the program did not end when its window was closed (hung?)"
  fi
  program_pid=""
fi

echo "soak: seed $seed, $sent events sent, $dialogs file dialogs closed"
echo "soak: memory at start ${rss_start} MB, at end ${rss_end:-?} MB, peak ${rss_peak:-?} MB"
if [ -n "$problem" ]; then
  echo "soak: FAILED: $problem"
  import -window root "$work/screen.png" 2>/dev/null && echo "soak: the screen then: $work/screen.png"
  for w in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    echo "soak: window $w: '$(xdotool getwindowname "$w")' $(xdotool getwindowgeometry "$w" | tail -n 1)"
  done
  echo "soak: program output:"; tail -n 5 "$work/program.log"
  exit 1
fi
echo "soak: crashes 0, hangs 0, exception reports 0; closed with exit status 0"
