#!/bin/sh
# Start-up to the first mapped window on a private Xvfb: the eleven editors against an empty
# Qt main window with a menu bar and a status bar, interleaved; prints medians and ratios.
#   bench/startup_map.sh [BUILD_DIR] [RUNS]
set -eu
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
build=${1:-build}
runs=${2:-20}
display=:$(( 90 + $$ % 500 ))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
set -- "empty-window=$build/bench/empty_window"
for layout in 16x16_2 16x16_16 16x16_256 32x32_2 32x32_16 48x48_2 48x48_16 48x48_256 64x64_2 64x64_16 64x64_256; do
  set -- "$@" "$layout=$build/src/editor/Glyphwright_$layout"
done
DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/bench/map_probe" "$runs" "$@"
