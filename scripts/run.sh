#!/usr/bin/env bash
# Installs what is missing, builds, and starts one editor program.
# usage: scripts/run.sh [LAYOUT]     LAYOUT is one of the eleven, 32x32_16 when not given.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
layouts="16x16_2 16x16_16 16x16_256 32x32_2 32x32_16 48x48_2 48x48_16 48x48_256 64x64_2 64x64_16 64x64_256"
layout=${1:-32x32_16}
if ! grep -qw -- "$layout" <<<"$layouts"; then
  echo "usage: scripts/run.sh [LAYOUT]" >&2
  echo "LAYOUT is one of: $layouts" >&2
  exit 2
fi

source "$root/scripts/packages.sh"
install_missing_packages

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target "Glyphwright_$layout"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "There is no display to show the editor on (DISPLAY is not set)." >&2
  echo "Run this from a desktop session, or under a virtual one: xvfb-run scripts/run.sh $layout" >&2
  exit 1
fi
exec "$root/build/src/editor/Glyphwright_$layout"
