#!/usr/bin/env bash
# measure-large.sh [WORKDIR]: time and peak memory (maximum resident set) of opening the largest
# files of make-files.py --large with picture-convert, on Linux (build/linux) and on the shipped
# 32-bit Windows program (build/windows, under wine: its figures include wine's start, about
# 5 s under emulation, and wine's own memory, about 44 MB for a small file). Not a test: a
# figure for the notes. Prints one line per file and program.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$root/build/picture-files-large}
mkdir -p "$work"
python3 "$root/tests/picture-files/make-files.py" "$work/files" --large
windows_path() { local p=$1; echo "Z:${p//\//\\}"; }
measure() {  # measure LABEL COMMAND...: "LABEL: seconds, peak KB, and the message if refused"
  local label=$1 report
  shift
  report=$( { /usr/bin/time -f "%e s, peak %M KB" "$@" 2>&1 >/dev/null || true; } 2>&1 |
    sed -e 's/^Obrázok sa nepodarilo otvoriť: [^:]*: //' -e '/^Command exited/d' | tr '\n' ' ')
  echo "$label: $report"
}
for file in scene-rgb8.png large-16384-rgba8.png large-12000-rgb16.png large-11000-grey.jpg large-16384-grey.jpg \
    bmp-16384-8bit.bmp; do
  measure "$file linux" "$root/build/linux/tools/picture-convert/picture-convert" "$work/files/$file" "$work/linux.bmp"
  measure "$file windows32" "$root/scripts/wine-run" tools/picture-convert/picture-convert.exe \
    "$(windows_path "$work/files/$file")" "$(windows_path "$work/windows.bmp")"
done
