#!/usr/bin/env bash
# Takes the README's picture of the editor: draws a sample icon with glyphwright-tool, starts
# the 32x32, 16-colour editor with it under a private Xvfb, and saves the screen as
# docs/images/editor.png. Needs a build (scripts/test.sh or scripts/run.sh) and the Debian
# packages xvfb, xdotool and imagemagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=$root/build/src/tool/glyphwright-tool
editor=$root/build/src/editor/Glyphwright_32x32_16
for need in Xvfb xdotool import; do
  command -v "$need" >/dev/null || { echo "$need is missing (apt-get install xvfb xdotool imagemagick)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'kill $editor_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT

# A heart in the standard palette, red with a light spot and a dark rim, on a transparent ground.
ops=(clear '#000000' 1)
rows=(
  "......kkkk......kkkk......"
  ".....kRRRRk....kRRRRk....."
  "....kRRwwRRk..kRRRRRRk...."
  "...kRRwwRRRRkkRRRRRRRRk..."
  "...kRRwRRRRRRRRRRRRRRRk..."
  "...kRRRRRRRRRRRRRRRRRRk..."
  "...kRRRRRRRRRRRRRRRRRRk..."
  "....kRRRRRRRRRRRRRRRRk...."
  ".....kRRRRRRRRRRRRRRk....."
  "......kRRRRRRRRRRRRk......"
  ".......kRRRRRRRRRRk......."
  "........kRRRRRRRRk........"
  ".........krRRRRrk........."
  "..........krRRrk.........."
  "...........krrk..........."
  "............kk............"
)
for r in "${!rows[@]}"; do
  row=${rows[$r]}
  for ((c = 0; c < ${#row}; c++)); do
    case ${row:c:1} in
      k) ops+=(draw $((r + 8)) $((c + 3)) 0 0) ;;
      R) ops+=(draw $((r + 8)) $((c + 3)) 12 0) ;;
      r) ops+=(draw $((r + 8)) $((c + 3)) 4 0) ;;
      w) ops+=(draw $((r + 8)) $((c + 3)) 15 0) ;;
    esac
  done
done
"$tool" --variant 32x32_16 new "$work/blank.ico"
"$tool" --variant 32x32_16 edit "$work/blank.ico" "$work/heart.ico" "${ops[@]}"

for n in $(seq 90 140); do [ -e /tmp/.X11-unix/X$n ] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1024x700x24 -nolisten tcp >/dev/null 2>&1 & xvfb_pid=$!
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb "$editor" "$work/heart.ico" >/dev/null 2>&1 & editor_pid=$!
sleep 2
export DISPLAY=$display
window=$(xdotool search --sync --name "Orvel's Program to Edit" | head -n 1)
xdotool windowsize "$window" 1024 700 windowmove "$window" 0 0
sleep 0.5
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 0.5
xdotool mousemove 230 250 sleep 0.2 mousemove 232 252   # the pointer shows its cell's row, column and colour
sleep 0.5
import -window root "$root/docs/images/editor.png"
echo "$root/docs/images/editor.png"
