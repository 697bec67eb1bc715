#!/usr/bin/env bash
# weston-wayland.sh PROGRAM WORKDIR: the real program on Wayland, under weston's headless
# back end (software renderer, screenshots allowed): it runs natively where there is no X
# display, its window maps, and the screen holds no pixel that is not opaque: the drawing area
# is opaque black (its picture's rows once reached the compositor with alpha 0), at the
# output's scale 1 and, twice as large, at scale 2. Then, on a
# system without Qt's Wayland plugin (the program copied beside a qt.conf that names plugins
# with the X11 one only): with DISPLAY set it opens its window on X11, without it it ends
# with one line and status 1. WORKDIR keeps the screenshot and the logs.
set -uo pipefail
program=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
. "$(dirname "$0")/../xvfb-server.sh"
weston_pid="" program_pid=""
cleanup() { stop_process "$program_pid"; stop_process "$weston_pid"; stop_xvfb; }
trap cleanup EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

export XDG_RUNTIME_DIR=$work/runtime
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
unset DISPLAY QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland

# count PNG COLOUR: the pixels of exactly that colour, opaque (a transparent pixel counts as none).
count() {
  convert -precision 15 "$1" -background magenta -alpha remove -fill white +opaque "$2" -fill black -opaque "$2" \
    -format '%[fx:int((1 - mean) * w * h + 0.5)]' info:
}
# A screenshot once the window's light blue is on the screen (30 s at most).
screenshot() {
  local shot
  for _ in $(seq 30); do
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && weston-screenshooter >/dev/null 2>&1)
    shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
    if [ -n "$shot" ] && [ "$(count "$shot" '#B1C2FC')" -gt 100000 ]; then mv "$shot" "$work/$1.png"; return 0; fi
    sleep 1
  done
  return 1
}

# The output at scale 1 and at scale 2 (a Wayland desktop at 200 %): the drawing area is
# 608 x 496 pixels, each a scale x scale block.
for scale in 1 2; do
  export WAYLAND_DISPLAY=kresbar-test-$scale
  weston --backend=headless-backend.so --use-pixman --debug --socket="$WAYLAND_DISPLAY" --width=1600 --height=1000 \
    --scale="$scale" --idle-time=0 --no-config >"$work/weston-$scale.log" 2>&1 &
  weston_pid=$!
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { echo "weston did not start: $(tail -n 5 "$work/weston-$scale.log")"; exit 1; }
  "$program" >"$work/program-$scale.log" 2>&1 &
  program_pid=$!
  if screenshot "scale-$scale"; then
    shot=$work/scale-$scale.png
    transparent=$(convert -precision 15 "$shot" -alpha extract -threshold 99% -negate -format '%[fx:int(mean * w * h + 0.5)]' info:)
    black=$(count "$shot" black) area=$((608 * 496 * scale * scale))
    echo "native on Wayland at scale $scale: $transparent pixels not opaque, $black opaque black (the drawing area: $area)"
    [ "$transparent" = 0 ] || fail "scale $scale: $transparent pixels of the screen are not opaque"
    [ "$black" -ge "$area" ] && [ "$black" -lt $((area + 20000 * scale * scale)) ] ||
      fail "scale $scale: $black opaque black pixels, not the drawing area's $area"
  else
    fail "scale $scale: no window on Wayland: $(head -c 600 "$work/program-$scale.log")"
  fi
  stop_process "$program_pid"
  stop_process "$weston_pid"
  program_pid="" weston_pid=""
done

# Without Qt's Wayland plugin.
mkdir -p "$work/no-wayland/bin" "$work/no-wayland/plugins/platforms"
cp "$program" "$work/no-wayland/bin/kresbar"
printf '[Paths]\nPlugins=%s\n' "$work/no-wayland/plugins" >"$work/no-wayland/bin/qt.conf"
qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
ln -s "$qt_plugins/platforms/libqxcb.so" "$work/no-wayland/plugins/platforms/"
start_xvfb "$work" || exit 1
"$work/no-wayland/bin/kresbar" >"$work/fallback.log" 2>&1 &
program_pid=$!
if find_window '^PelunkaKresli$' >/dev/null; then echo "ok   no Wayland plugin, DISPLAY set -> the window on X11"
else fail "no Wayland plugin, DISPLAY set: no window on X11: $(head -c 600 "$work/fallback.log")"; fi
stop_process "$program_pid"
program_pid=""
status=0
env -u DISPLAY timeout 20 "$work/no-wayland/bin/kresbar" >/dev/null 2>"$work/no-display.log" || status=$?
lines=$(wc -l <"$work/no-display.log")
if [ "$status" = 1 ] && [ "$lines" = 1 ]; then echo "ok   no Wayland plugin, no DISPLAY -> 1: $(cat "$work/no-display.log")"
else fail "no Wayland plugin, no DISPLAY -> $status with $lines lines: $(head -c 600 "$work/no-display.log")"; fi
exit $((failures > 0))
