# Sourced by the scripts of this folder; needs `root` (the source tree) and
# `win_build` (a Windows build folder, or empty for the one scripts/wine-run picks).

# run_windows EXE [ARGS...]: a program of the Windows build (EXE relative to the
# build folder) under wine, in the current folder.
run_windows() {
  if [ -z "$win_build" ]; then
    "$root/scripts/wine-run" "$@"
    return
  fi
  local exe=$win_build/$1 loader=/usr/lib/wine/wine64
  shift
  file -b "$exe" | grep -q 'PE32+' || loader=/usr/lib/wine/wine
  WINEPREFIX=${WINEPREFIX:-$root/build/wine-prefix64} WINEDEBUG=${WINEDEBUG:--all} \
    WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="} "$loader" "$exe" "$@"
}
