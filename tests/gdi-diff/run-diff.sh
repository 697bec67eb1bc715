#!/usr/bin/env bash
# run-diff.sh [--kind KIND]... [--seeds FIRST:COUNT] [--report] [--work DIR] LINUX_BUILD [WINDOWS_BUILD]
#
# The differential test of the canvas against GDI. Every script of the corpus
# (corpus/*.txt written by hand, and the generated scripts of gdi-diff-gen) is
# drawn by gdi-ref.exe under wine (real GDI), by the Linux canvas-replay and by
# the Windows canvas-replay.exe under wine, and the pictures are compared pixel
# for pixel. Prints the differing pixels per kind of operation, the kind being
# the script name up to the first dot (line-1px.octants.txt is of kind line-1px).
# --seeds draws other generated scripts than the test's (seeds 1 to 6).
#
# Two more checks run with every kind:
#   sanity  gdi-ref against pixels written by hand (sanity/*.expect), so that a
#           broken reference cannot agree with a broken canvas unnoticed;
#   safety  safety/*.txt, inputs for which GDI itself is slow or wrong, drawn by
#           both canvas-replay builds, which must just succeed.
#
# WINDOWS_BUILD defaults to the folder scripts/wine-run picks. Exit status 1 when
# any picture differs or any program fails (0 with --report), 2 on bad usage.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
all_kinds=(line-1px line-wide rect-1px rect-wide ellipse-1px ellipse-wide fillrect hatch draw)

kinds=() report=0 work="" seeds=()
while [ $# -gt 0 ]; do
  case $1 in
    --kind) kinds+=("$2"); shift 2 ;;
    --report) report=1; shift ;;
    --seeds) seeds=("${2%%:*}" "${2##*:}"); shift 2 ;;
    --work) work=$2; shift 2 ;;
    -*) echo "run-diff: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  sed -n '2,3p' "$0" | sed 's/^# //' >&2
  exit 2
fi
linux_build=$(cd "$1" && pwd)
win_build=${2:+$(cd "$2" && pwd)}
[ ${#kinds[@]} -gt 0 ] || kinds=("${all_kinds[@]}" safety)
work=${work:-$(mktemp -d /tmp/gdi-diff.XXXXXX)}
rm -rf "$work" && mkdir -p "$work"/{scripts,gdi,linux,windows}
work=$(cd "$work" && pwd)

source "$here/run-diff-lib.sh"

require_programs
collect_scripts
render_all
status=0
check_sanity || status=1
compare_kinds || status=1
check_safety || status=1
echo "pictures and scripts: $work"
if [ $report -eq 1 ]; then exit 0; fi
exit $status
