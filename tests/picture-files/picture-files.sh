#!/usr/bin/env bash
# picture-files.sh WINE_RUN LINUX_CONVERT WORKDIR [--large]: the corpus of picture files that
# make-files.py writes (see its table), opened by the Linux program's picture-convert and by
# the shipped Windows program's picture-convert.exe under wine. For every file: both programs
# give the table's verdict, an opened file gives byte-identical pictures on both, and where the
# table names a tolerance, the picture differs from ImageMagick's reading flattened on black
# by at most that much in any channel. Prints one table; the exit status counts the failures.
# WORKDIR keeps the files, both programs' pictures and messages, and ImageMagick's readings.
set -euo pipefail
wine_run=$(realpath "$1") linux_convert=$(realpath "$2") work=$3 large=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/linux" "$work/windows" "$work/reference"
cd "$work"
python3 "$here/make-files.py" files $large

windows_path() { local p="$PWD/$1"; echo "Z:${p//\//\\}"; }

# The verdict in the table's words, from the exit status and the message.
verdict() {
  local status=$1 message=$2
  if [ "$status" = 0 ]; then echo opened
  elif [[ $message == *"nie je obrázok v známom formáte"* ]]; then echo not-a-picture
  elif [[ $message == *"súbor je poškodený"* ]]; then echo damaged
  elif [[ $message == *"príliš veľký na pamäť"* ]]; then echo too-large-for-memory
  elif [[ $message == *"príliš veľký ("* ]]; then echo too-large
  else echo "other: $message"
  fi
}

# ImageMagick's reading: the first frame on its screen (GIF), turned upright (JPEG: the canvas
# is reset, which a turn leaves unturned), on black, cut to the picture.
reference() {
  local upright=()
  [[ $1 != *.jpg ]] || upright=(-auto-orient +repage)
  convert "files/$1[0]" "${upright[@]}" -background black -flatten -crop 608x496+0+0 +repage "reference/$1.png"
  convert -size 608x496 xc:black "reference/$1.png" -composite -depth 8 "reference/$1.ppm"
}

failures=0
printf '%-28s %-21s %-21s %-21s %-9s %s\n' file expected linux windows "L = W" "vs ImageMagick"
while IFS=$'\t' read -r file expected tolerance; do
  status=0
  "$linux_convert" "files/$file" "linux/$file.bmp" 2>"linux/$file.txt" || status=$?
  linux=$(verdict "$status" "$(cat "linux/$file.txt")")
  status=0
  "$wine_run" tools/picture-convert/picture-convert.exe "$(windows_path "files/$file")" \
    "$(windows_path "windows/$file.bmp")" 2>"windows/$file.txt" || status=$?
  windows=$(verdict "$status" "$(cat "windows/$file.txt")")
  same=- against=-
  if [ "$linux" = opened ] && [ "$windows" = opened ]; then
    if cmp -s "linux/$file.bmp" "windows/$file.bmp"; then same=yes; else same=NO; fi
  fi
  if [ "$tolerance" != - ] && [ "$linux" = opened ]; then
    reference "$file"
    # Peak absolute error, in ImageMagick's 16-bit steps: 257 to one 8-bit step.
    peak=$(compare -metric PAE "linux/$file.bmp" "reference/$file.ppm" null: 2>&1 | cut -d' ' -f1 || true)
    steps=$(( (peak + 256) / 257 ))
    against="±$steps (at most ±$tolerance)"
    [ "$steps" -le "$tolerance" ] || { against="$against NO"; failures=$((failures + 1)); }
  fi
  if [ "$linux" != "$expected" ] || [ "$windows" != "$expected" ] || [ "$same" = NO ]; then
    failures=$((failures + 1))
    against="$against FAILED"
  fi
  printf '%-28s %-21s %-21s %-21s %-9s %s\n' "$file" "$expected" "$linux" "$windows" "$same" "$against"
done <files/table.tsv
echo "$failures failures"
exit "$failures"
