#!/usr/bin/env bash
# Started again and again at scale 2 under a window manager (openbox), on a
# 1280 by 1024 and on a 1920 by 1080 screen, where the window at twice its
# size is too large, the window always shows all of itself: the chart drawn
# smaller, the date row below it, and the window's own margin to the right
# of the chart and below the row, so that nothing is cut off at an edge.
# Usage: window_scale_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, openbox, xdotool, xprop, xwininfo and ImageMagick.
set -euo pipefail
# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$@"
needs Xvfb openbox xdotool xprop xwininfo import convert

starts=${NUMCHART_E2E_STARTS:-20}
# The window's margin, in its own pixels: right of the chart, below the rows.
read -r client_width client_height <<<"$layout_client"
read -r image_left _ image_width _ <<<"$(layout_of Image)"
right_margin=$((client_width - image_left - image_width))
row_bottom=0
for name in $layout_row_date $layout_row_chart; do
  read -r _ top _ height <<<"$(layout_of "$name")"
  ((top + height > row_bottom)) && row_bottom=$((top + height))
done
bottom_margin=$((client_height - row_bottom))
echo "margins: $right_margin right of the chart, $bottom_margin below the rows"

# All of the window shows: its picture has the date row, and its last
# columns and rows are the window's face alone (cut-off content would show
# there).
whole() {
  app_alive
  shot "$work/window.png" || return 1
  local w h
  read -r w h < <(identify -format '%w %h\n' "$work/window.png")
  ((w > 2 * app_scale && h > 2 * app_scale)) || return 1
  [[ $(row_shown "$work/window.png") == date ]] || return 1
  local right=$((right_margin * app_scale - 2)) bottom=$((bottom_margin * app_scale - 2))
  blank "$work/window.png" "${right}x$h+$((w - right))+0" || return 1
  blank "$work/window.png" "${w}x$bottom+0+$((h - bottom))" || return 1
}

for screen in 1280x1024 1920x1080; do
  echo "== $screen with openbox, $starts starts at scale 2"
  start_desktop "$screen"
  for ((i = 1; i <= starts; i++)); do
    start_numchart --scale 2 --log "numchart_${screen}_$i" --opening
    wait_for "start $i on $screen to show all of the window (window.png)" 15 whole
    stop_numchart
  done
  echo "all $starts starts whole; the last one $(identify -format '%wx%h' "$work/window.png")"
done
echo "PASS: at scale 2, $starts starts on each screen under openbox, each window whole"
