#!/usr/bin/env bash
# cross-platform-files.sh WINE_RUN PICTURE_CONVERT CANVAS_REPLAY WORKDIR: a picture drawn by
# canvas-replay, saved as PNG and BMP by the Linux code, opened and saved again by the Windows
# program's code under wine, and back: every file holds exactly the drawn pixels. Files that
# are no pictures are refused on Windows with the program's message. WORKDIR keeps the files.
set -euo pipefail
wine_run=$1 linux_convert=$2 replay=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# Windows paths of files here, on wine's drive Z: (the Unix root).
windows_path() { local p="$PWD/$1"; echo "Z:${p//\//\\}"; }
windows_convert() { "$wine_run" tools/picture-convert/picture-convert.exe "$(windows_path "$1")" "$(windows_path "$2")"; }

cat >picture.canvas <<'SCRIPT'
brush 0 0
fillrect 0 0 608 496
pen 0x00FFFF 5
brush 0xFF8040 6
rect 30 20 300 200
pen 0x123456 1
brush 0x6543FE 0
ellipse 250 150 590 480
moveto 0 495
lineto 607 0
SCRIPT
"$replay" picture.canvas drawn.ppm

failures=0
same_as_drawn() {
  local differing
  differing=$(compare -metric AE "$1" drawn.ppm null: 2>&1 || true)
  echo "$1: $differing pixels differ from the drawing"
  [ "$differing" = 0 ] || failures=$((failures + 1))
}

# The programs read only PNG, BMP, JPEG and GIF: the drawing reaches them as a PNG written by
# ImageMagick.
convert drawn.ppm drawn.png
"$linux_convert" drawn.png linux.png
"$linux_convert" drawn.png linux.bmp
windows_convert linux.png windows-from-png.bmp
windows_convert linux.bmp windows-from-bmp.png
windows_convert windows-from-bmp.png windows-again.png
"$linux_convert" windows-again.png linux-from-windows.bmp
for file in linux.png linux.bmp windows-from-png.bmp windows-from-bmp.png windows-again.png linux-from-windows.bmp; do
  same_as_drawn "$file"
done

# Refusals: a text file, a PNG cut in half.
echo "not a picture" >text.png
head -c "$(($(stat -c %s linux.png) / 2))" linux.png >truncated.png
for bad in text.png truncated.png; do
  status=0
  message=$(windows_convert "$bad" refused.bmp 2>&1) || status=$?
  echo "$bad: exit status $status: $message"
  if [ "$status" != 1 ] || [[ "$message" != *"Obrázok sa nepodarilo otvoriť: "*"$bad: "* ]] || [ -e refused.bmp ]; then
    failures=$((failures + 1))
  fi
done
exit "$failures"
