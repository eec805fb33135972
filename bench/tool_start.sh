#!/bin/sh
# The companion tool's start as a whole process: `status` of a 32 x 32, 16-colour icon
# against /bin/true and `cat` of the same file, interleaved (bench/ProcessTimer.cpp), then
# the same three with hyperfine (run one after another) when it is installed.
#   bench/tool_start.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build}
runs=${2:-300}
tool=$build/src/tool/glyphwright-tool
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$tool" --variant 32x32_16 new "$dir/icon.ico"
"$build/bench/process_timer" "$runs" true=/bin/true cat=/bin/cat "$dir/icon.ico" \
  status="$(realpath "$tool")" --variant 32x32_16 status "$dir/icon.ico"
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 20 --runs "$runs" --style basic /bin/true "/bin/cat $dir/icon.ico" \
    "$tool --variant 32x32_16 status $dir/icon.ico"
fi
