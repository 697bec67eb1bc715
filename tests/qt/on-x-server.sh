#!/usr/bin/env bash
# on-x-server.sh PROGRAM ARGS...: runs a Qt test program on an X server of its own (Xvfb)
# through Qt's xcb platform, so that the window under test is the one a user's display shows.
set -uo pipefail
source "$(dirname "$0")/../win32/x-display.sh"
out=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$out"
}
trap cleanup EXIT
start_display "$out" || exit 1
QT_QPA_PLATFORM=xcb "$@"
