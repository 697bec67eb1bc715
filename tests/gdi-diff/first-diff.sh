#!/usr/bin/env bash
# first-diff.sh LINUX_BUILD WINDOWS_BUILD SCRIPT [OUT.txt]
#
# Finds the first line of SCRIPT after which GDI (gdi-ref) and the Linux
# canvas-replay draw different pictures, and writes a small reproducer to OUT.txt
# (or prints it): the pen, the brush and the pen position in force at that line,
# then the line itself, checked to differ on its own. For a script of the
# differential corpus that run-diff.sh reports.
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,2p' "$0" | sed 's/^# //' >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
linux_build=$(cd "$1" && pwd)
win_build=$(cd "$2" && pwd)
script=$3 out=${4:-}
kinds=() work=$(mktemp -d /tmp/first-diff.XXXXXX)
source "$here/run-diff-lib.sh"
cd "$work"

mapfile -t lines <"$script"
for n in "${!lines[@]}"; do printf '%s\n' "${lines[@]:0:n+1}" >"p$n.txt"; done
# one process per picture, as in run-diff-lib.sh
export -f run_windows
export win_build root
run_windows tools/gdi-ref/gdi-ref.exe >/dev/null 2>&1 || true
printf '%s\n' "${!lines[@]}" |
  xargs -P 4 -I{} bash -c 'rc=0; run_windows tools/gdi-ref/gdi-ref.exe p{}.txt g{}.ppm 2>/dev/null || rc=$?; echo $rc >s{}'
first=""
for n in "${!lines[@]}"; do
  "$canvas_replay" "p$n.txt" "c$n.ppm"
  if ! "$tool_dir/ppm-diff" "g$n.ppm" "c$n.ppm" >/dev/null; then first=$n; break; fi
done
[ -n "$first" ] || { echo "no difference"; rm -rf "$work"; exit 0; }

# The state in force before the differing line.
pen="" brush="" x=0 y=0
for line in "${lines[@]:0:first}"; do
  read -r op a b _ <<<"${line%%#*}" || true
  case $op in
    pen) pen=$line ;;
    brush) brush=$line ;;
    moveto | lineto) x=$a y=$b ;;
  esac
done
{
  echo "# line $((first + 1)) of $(basename "$script")"
  [ -z "$pen" ] || echo "$pen"
  [ -z "$brush" ] || echo "$brush"
  echo "moveto $x $y"
  echo "${lines[first]}"
} >repro.txt
run_windows tools/gdi-ref/gdi-ref.exe repro.txt repro-gdi.ppm >/dev/null 2>&1 || true
"$canvas_replay" repro.txt repro-canvas.ppm
if [ "$(cat "s$first")" = 3 ]; then
  echo "# (GDI drew stray pixels at this line in the whole script: no reference there)" >>repro.txt
fi
if "$tool_dir/ppm-diff" repro-gdi.ppm repro-canvas.ppm >/dev/null; then
  echo "# (alone it draws the same: the earlier lines matter)" >>repro.txt
fi
"$tool_dir/ppm-diff" repro-gdi.ppm repro-canvas.ppm | sed 's/^/# /' >>repro.txt || true
if [ -n "$out" ]; then cp repro.txt "$out"; else cat repro.txt; fi
rm -rf "$work"
