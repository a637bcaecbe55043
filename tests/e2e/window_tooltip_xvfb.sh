#!/usr/bin/env bash
# Hovering over a reading of the chart in the real window shows its working
# as a tooltip: over the karmic sum of 29.12.1975 a tooltip of three lines
# (the reading, "2+9+1+2+1+9+7+5 = 36", "3+6 = 9 -> 9(36)", as
# numchart-render --explain prints them), over an empty part of the chart none.
# Usage: window_tooltip_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, xdotool and ImageMagick (scripts/setup.sh installs them).
set -euo pipefail

numchart=$(realpath "$1")
render=$(realpath "$2")

fail() {
  echo "FAIL: $*" >&2
  [[ -n ${work:-} ]] && keep_work=1 && echo "screenshots and logs kept in $work" >&2
  exit 1
}
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing: install xvfb, xdotool and imagemagick (scripts/setup.sh does)"
done

work=$(mktemp -d)
keep_work=${NUMCHART_E2E_KEEP:-0}
xvfb_pid=""
app_pid=""
cleanup() {
  if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  ((keep_work)) || rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/run"

# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"

# The lines the tooltip over the karmic sum must have: its block of --explain.
explained=$(cd "$work" && "$render" 29 12 1975 --explain) || fail "numchart-render --explain failed"
karmic_lines=$(awk '/^Karmicky sucet:/ { on = 1 } on && /^$/ { exit } on { n++ } END { print n }' <<<"$explained")
((karmic_lines == 3)) || fail "expected the karmic sum's block to have 3 lines, not $karmic_lines"

start_xvfb 1024x768x24

(cd "$work/run" && exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
  QT_QPA_PLATFORM=xcb "$numchart") >"$work/numchart.log" 2>&1 &
app_pid=$!
app_alive() { kill -0 "$app_pid" 2>/dev/null || fail "numchart ended early: $(cat "$work/numchart.log")"; }
find_window() {
  app_alive
  window=$(xdotool search --onlyvisible --name '^numchart$' 2>/dev/null | head -n1) && [[ -n $window ]]
}
window=""
wait_for "the numchart window" 30 find_window
xdotool windowfocus "$window" 2>/dev/null || true

echo "== type 29 12 1975 over the fields and press Enter"
xdotool mousemove --window "$window" 252 512 click 1
xdotool type --delay 20 29
xdotool key Return
xdotool type --delay 20 12
xdotool key Return
xdotool type --delay 20 1975
xdotool key Return
chart_shown() {
  app_alive
  import -silent -window "$window" "png:$work/screen.png" 2>/dev/null && [[ $(row_shown "$work/screen.png") == chart ]]
}
wait_for "the chart" 30 chart_shown

# The tooltip: a window of numchart's other than the main one.
tooltip() {
  tip=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" | head -n1) && [[ -n $tip ]]
}

# The chart lies at (16, 8) in the window; the karmic sum's text at (215, 46), 5 characters of 7 pixels.
echo "== hover over an empty part of the chart, then over the karmic sum"
xdotool mousemove --window "$window" $((16 + 100)) $((8 + 440))
sleep_until=$((SECONDS + 3))
while ((SECONDS < sleep_until)); do
  ! tooltip || fail "a tooltip stands over an empty part of the chart"
  app_alive
  xdotool mousemove --window "$window" $((16 + 100 + SECONDS % 2)) $((8 + 440))
  xdotool sleep 0.2
done
xdotool mousemove --window "$window" $((16 + 230)) $((8 + 52))
wait_for "the tooltip over the karmic sum" 15 tooltip

# Its lines of text: runs of rows that hold any dark pixel, inside its border.
import -silent -window "$tip" "png:$work/tooltip.png" 2>/dev/null || fail "cannot take the tooltip's picture"
size=$(identify -format '%wx%h' "$work/tooltip.png")
lines=$(convert "$work/tooltip.png" -shave 2x2 -colorspace Gray -threshold 50% -negate -scale "1x!" -threshold 0 \
  -negate txt:- | awk -F'[ ,:]+' 'NR > 1 { dark = ($0 ~ /black|#000000/); if (dark && !prev) n++; prev = dark } END { print n + 0 }')
echo "tooltip $size with $lines lines of text"
((lines == karmic_lines)) || fail "the tooltip over the karmic sum shows $lines lines, not the $karmic_lines of its working"
echo "PASS: a tooltip of the karmic sum's working over it, none over an empty part of the chart"
