# Sourced by the scripts of this folder; needs `root` (the source tree) and
# `win_build` (a Windows build folder, or empty for the one scripts/wine-run picks).

# run_windows EXE [ARGS...]: a program of the Windows build (EXE relative to the
# build folder) under wine, in the current folder.
run_windows() {
  "$root/scripts/wine-run" ${win_build:+--build "$win_build"} "$@"
}
