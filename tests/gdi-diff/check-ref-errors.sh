#!/usr/bin/env bash
# check-ref-errors.sh [WINDOWS_BUILD]: gdi-ref's error rule. Each bad script below
# must make gdi-ref exit with status 2 and name the bad line's number; a good
# script given with it must still be drawn.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
win_build=${1:+$(cd "$1" && pwd)}
work=$(mktemp -d /tmp/gdi-ref-errors.XXXXXX)
trap 'rm -rf "$work"' EXIT
source "$here/run-windows.sh"
cd "$work"

# bad line number | script (\n between lines)
cases=(
  "1|circle 1 2 3 4"
  "2|pen 255 1\nlineto 1"
  "3|# comment\n\nrect 1 2 3 4 5"
  "1|brush 255 8"
  "1|brush 255 -1"
  "2|moveto 0 0\nlineto 2147483648 0"
  "1|pen 0x1FFFFFFFF 1"
  "1|fillrect 1 2 3 x"
  "2|snap\nrestore 1"
  "1|pen red 1"
)
failed=0
for c in "${cases[@]}"; do
  line=${c%%|*}
  printf "${c#*|}\n" >bad.txt
  printf 'pen 255 1\nlineto 5 5\n' >good.txt
  rc=0
  run_windows tools/gdi-ref/gdi-ref.exe good.txt good.ppm bad.txt bad.ppm 2>err.txt || rc=$?
  if [ $rc -ne 2 ] || ! grep -q "line $line:" err.txt || [ ! -s good.ppm ]; then
    echo "FAILED: '${c#*|}': exit $rc, message: $(cat err.txt)"
    failed=1
  fi
  rm -f good.ppm
done
[ $failed -eq 0 ] && echo "gdi-ref rejects all ${#cases[@]} bad scripts with their line numbers"
exit $failed
