# Sourced by the scripts of this folder: start_display OUT starts a virtual X server on a
# free display number, exports DISPLAY and sets xvfb_pid (the caller's EXIT trap ends it).
# Several test runs may share the machine, so the numbers are tried from a random one on.
start_display() {
  local out=$1 first=$((100 + RANDOM % 100)) n
  for n in $(seq "$first" 299) $(seq 100 "$((first - 1))"); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1600x900x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
      # Another test may have taken the number first: then this server has ended.
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then export DISPLAY=":$n"; return 0; fi
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  echo "start_display: no free X display" >&2
  return 1
}

# settled_screenshot PNG: a screenshot of the whole screen taken once it has stopped changing
# for a second (a program under emulation on a busy machine may still be painting); after
# 40 s the last one is kept as it is.
settled_screenshot() {
  local png=$1 previous=${1%.png}.previous.png
  import -window root "$previous"
  for _ in $(seq 40); do
    sleep 1
    import -window root "$png"
    if [ "$(compare -metric AE "$png" "$previous" null: 2>&1)" = 0 ]; then break; fi
    mv "$png" "$previous"
  done
  rm -f "$previous"
}
