#!/bin/sh
# The whole export of the enlarged, gridded image of a drawn 64 x 64, 256-colour icon with
# cells of 16 pixels (1025 x 1025) to GIF by the companion tool, against ImageMagick's
# convert enlarging the actual-size image (exported by the tool) 16 times with -filter point
# to GIF; interleaved (bench/ProcessTimer.cpp). Prints the medians and the ratio.
#   bench/export_vs_convert.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build}
runs=${2:-30}
tool=$(realpath "$build/src/tool/glyphwright-tool")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
v="--variant 64x64_256"
"$tool" $v new "$dir/blank.ico"
# Bands of colour, a flooded region, lines and transparent pixels.
"$tool" $v edit "$dir/blank.ico" "$dir/icon.ico" \
  hline 5 20 0 hline 6 21 0 vline 9 40 0 vline 50 100 0 draw 30 30 180 0 flood 0 0 60 0 \
  draw 40 40 200 1 hline 60 0 1 vflood 63 10 120 0 rotate-left hflood 20 5 33 0 >/dev/null
"$tool" $v export "$dir/icon.ico" "$dir/actual.bmp"
"$build/bench/process_timer" "$runs" \
  glyphwright-tool="$tool" $v export "$dir/icon.ico" "$dir/tool.gif" --cell 16 \
  convert=/usr/bin/convert "$dir/actual.bmp" -filter point -resize 1600% "$dir/convert.gif"
