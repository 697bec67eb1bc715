# The steps of run-diff.sh, sourced by it: gathering the scripts, drawing them
# three ways, and the three checks. Uses its variables (here, root, work,
# kinds, linux_build, win_build).

canvas_replay=$linux_build/tools/canvas-replay/canvas-replay
tool_dir=$linux_build/tests/gdi-diff
picture_bytes=$((15 + 608 * 496 * 3))  # "P6\n608 496\n255\n" and the samples
source "$here/run-windows.sh"

selected() {
  local k
  for k in "${kinds[@]}"; do [ "$k" = "$1" ] && return 0; done
  return 1
}

collect_scripts() {
  mkdir -p "$work/generated"
  "$tool_dir/gdi-diff-gen" "$work/generated" "${seeds[@]}"
  local kind f
  for kind in "${kinds[@]}"; do
    case $kind in safety | sanity) continue ;; esac
    for f in "$here/corpus/$kind".*.txt "$work/generated/$kind".*.txt; do
      [ -e "$f" ] && cp "$f" "$work/scripts/"
    done
  done
  for f in "$here"/sanity/*.txt; do cp "$f" "$work/scripts/sanity.$(basename "$f")"; done
  if selected safety; then
    for f in "$here"/safety/*.txt; do cp "$f" "$work/scripts/safety.$(basename "$f")"; done
  fi
}

# Names (without .txt) of the gathered scripts that start with PREFIX.
names_of() {
  local f
  for f in "$work/scripts/$1"*.txt; do [ -e "$f" ] && basename "$f" .txt; done
}

# render_one RENDERER NAME: draws one script, leaving RENDERER/NAME.status as
# "EXIT-STATUS MILLISECONDS". gdi-ref gets a process of its own for each script
# although it can take many: wine's ellipses depend on what the process drew
# before (stray spans of the brush, see tools/gdi-ref/StrayPixels.h), and a
# fresh process keeps the pictures apart.
#
# A wine program that ends by SIGKILL (137) was killed from outside, not by a fault of its
# own: seen under emulation on a busy machine, after the program had written its whole
# picture (the wineserver kills a process that is slow to end). Such a run is made again,
# up to twice.
render_one() {
  local renderer=$1 name=$2 start rc attempt
  start=$(date +%s%N)
  for attempt in 1 2 3; do
    rc=0
    case $renderer in
      gdi) run_windows tools/gdi-ref/gdi-ref.exe "scripts/$name.txt" "gdi/$name.ppm" 2>"gdi/$name.err" || rc=$? ;;
      linux) "$canvas_replay" "scripts/$name.txt" "linux/$name.ppm" 2>"linux/$name.err" || rc=$? ;;
      windows) run_windows tools/canvas-replay/canvas-replay.exe "scripts/$name.txt" "windows/$name.ppm" \
                 2>"windows/$name.err" || rc=$? ;;
    esac
    [ $rc -eq 137 ] && [ "$renderer" != linux ] || break
  done
  echo "$rc $((($(date +%s%N) - start) / 1000000))" >"$renderer/$name.status"
}

require_programs() {
  local dir=${win_build:-$("$root/scripts/wine-run" --dir)} program
  for program in "$dir/tools/gdi-ref/gdi-ref.exe" "$dir/tools/canvas-replay/canvas-replay.exe" \
                 "$canvas_replay" "$tool_dir/ppm-diff" "$tool_dir/ppm-expect" "$tool_dir/gdi-diff-gen"; do
    if [ ! -f "$program" ]; then
      echo "run-diff: $program is missing: build the Linux and the Windows programs first" >&2
      exit 2
    fi
  done
}

render_all() {
  cd "$work"
  echo "drawing $(names_of "" | wc -l) scripts with gdi-ref and both canvas-replay builds"
  export -f render_one run_windows
  export canvas_replay win_build root
  # the first wine run creates the prefix; later ones can then run side by side
  run_windows tools/gdi-ref/gdi-ref.exe >/dev/null 2>&1 || true
  # as many wine programs at a time as there are cores, at most 4: under emulation each
  # keeps a core busy, and more only slow each other down
  local wine_jobs=$(($(nproc) < 4 ? $(nproc) : 4))
  names_of "" | grep -v '^safety\.' | xargs -P "$wine_jobs" -I{} bash -c 'render_one gdi {}'
  names_of "" | xargs -P "$(nproc)" -I{} bash -c 'render_one linux {}'
  names_of "" | xargs -P "$wine_jobs" -I{} bash -c 'render_one windows {}'
}

# rendered RENDERER NAME: true when NAME was drawn without error; says why not otherwise.
rendered() {
  local renderer=$1 name=$2 rc=0 ms
  read -r rc ms <"$renderer/$name.status" || rc="not run"
  if [ "$renderer" = gdi ] && [ "$rc" = 3 ]; then
    echo "  NO REFERENCE: $(head -c 300 "gdi/$name.err")"
    return 1
  fi
  if [ "$rc" != 0 ] || [ "$(stat -c %s "$renderer/$name.ppm" 2>/dev/null)" != "$picture_bytes" ]; then
    echo "  FAILED: $renderer on $name.txt (exit $rc) $(head -c 300 "$renderer/$name.err" 2>/dev/null)"
    return 1
  fi
}

check_sanity() {
  local name ok=0
  echo "== sanity: gdi-ref against hand-checked pixels"
  for name in $(names_of sanity.); do
    rendered gdi "$name" || { ok=1; continue; }
    "$tool_dir/ppm-expect" "gdi/$name.ppm" "$here/sanity/${name#sanity.}.expect" >"gdi/$name.expect-out" ||
      { ok=1; sed 's/^/  /' "gdi/$name.expect-out"; }
  done
  [ $ok -eq 0 ] && echo "  gdi-ref draws every hand-checked pixel as expected"
  return $ok
}

# diff_count A B: the number of differing pixels, printing the first ones.
diff_count() {
  local out
  out=$("$tool_dir/ppm-diff" "$1" "$2") || true
  if [ "${out##*$'\n'}" != "0 differing pixels" ]; then
    echo "  $2: ${out##*$'\n'} (pixel, gdi, canvas):" >&2
    echo "$out" | sed '$d' | sed 's/^/  /' >&2
  fi
  echo "${out##*$'\n'}" | cut -d' ' -f1
}

compare_kinds() {
  local kind name renderer count ok=0 table=""
  for kind in "${kinds[@]}"; do
    case $kind in safety | sanity) continue ;; esac
    local scripts=0 linux=0 windows=0 noref=0
    echo "== $kind"
    for name in $(names_of "$kind."); do
      scripts=$((scripts + 1))
      if ! rendered gdi "$name"; then
        if [ "$(cut -d' ' -f1 "gdi/$name.status")" = 3 ]; then noref=$((noref + 1)); else ok=1; fi
        continue
      fi
      for renderer in linux windows; do
        rendered "$renderer" "$name" || { ok=1; continue; }
        count=$(diff_count "gdi/$name.ppm" "$renderer/$name.ppm")
        if [ "$renderer" = linux ]; then linux=$((linux + count)); else windows=$((windows + count)); fi
      done
    done 2>&1
    [ $scripts -gt $noref ] || { echo "  no script of this kind could be compared"; ok=1; }
    [ $((linux + windows)) -eq 0 ] || ok=1
    table+=$(printf '%-14s %8d %12d %12d %8d' "$kind" "$scripts" "$linux" "$windows" "$noref")$'\n'
  done
  echo "== differing pixels per kind (against GDI); no-ref: scripts GDI drew wrongly, left out"
  printf '%-14s %8s %12s %12s %8s\n' kind scripts linux windows no-ref
  printf '%s' "$table"
  return $ok
}

check_safety() {
  selected safety || return 0
  local name renderer rc ms ok=0
  echo "== safety: inputs beyond what GDI draws right; the canvas must just succeed"
  for name in $(names_of safety.); do
    for renderer in linux windows; do
      rendered "$renderer" "$name" || { ok=1; continue; }
      read -r rc ms <"$renderer/$name.status"
      printf '  %-40s %-8s ok, %d ms\n' "${name#safety.}" "$renderer" "$ms"
    done
  done
  return $ok
}
