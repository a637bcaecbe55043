#!/usr/bin/env bash
# Hovering over a reading of the chart in the real window shows its working
# as a tooltip: over the karmic sum of 29.12.1975 a tooltip of three lines
# (the reading, "2+9+1+2+1+9+7+5 = 36", "3+6 = 9 -> 9(36)", as
# numchart-render --explain prints them); moved from there to an empty part
# of the chart, the tooltip goes, while one would show at once; back over
# the karmic sum it comes again. Then by the keyboard: Shift+Tab into the chart
# shows the first reading's working, and each Right arrow the next one's.
# Usage: window_tooltip_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, xdotool and ImageMagick (scripts/setup.sh installs them).
set -euo pipefail
# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$@"
needs Xvfb xdotool xwininfo import convert identify

# The lines the tooltip over the karmic sum must have: its block of --explain.
explained=$(cd "$work" && "$render" 29 12 1975 --explain) || fail "numchart-render --explain failed"
karmic_lines=$(awk '/^Karmicky sucet:/ { on = 1 } on && /^$/ { exit } on { n++ } END { print n }' <<<"$explained")
((karmic_lines == 3)) || fail "expected the karmic sum's block to have 3 lines, not $karmic_lines"
# Where the karmic sum is drawn on the chart: its text's cell, from the draw list.
karmic_text=$(sed -n 's/^Karmicky sucet: //p' <<<"$explained" | head -n1)
(cd "$work" && "$render" 29 12 1975 --draws "$work/draws.tsv") || fail "numchart-render --draws failed"
read -r karmic_x karmic_y < <(awk -F'\t' -v t="$karmic_text" '$4 == t { print $1, $2; exit }' "$work/draws.tsv")
[[ -n $karmic_y ]] || fail "the karmic sum '$karmic_text' is not in the draw list"
# An empty part of the chart: the background's bottom left, where no text is drawn.
read -r _ _ chart_width chart_height <<<"$(layout_of Image)"
empty_x=$((chart_width / 6)) empty_y=$((chart_height * 11 / 12))
awk -F'\t' -v x="$empty_x" -v y="$empty_y" '($1 - x) ^ 2 < 900 && ($2 - y) ^ 2 < 900 { found = 1 } END { exit found }' \
  "$work/draws.tsv" || fail "a text is drawn near ($empty_x, $empty_y), the place taken as empty"

start_xvfb 1024x768
start_numchart

echo "== type 29 12 1975 over the fields and press Enter"
type_over_fields 29 12 1975
wait_for_row chart

# The mouse at a place of the chart, in the chart's own pixels.
hover() {
  local x y
  IFS='x+' read -r _ _ x y <<<"$(control_in_window Image)"
  xdotool mousemove --window "$window" $((x + $1)) $((y + $2))
}
# The tooltip: a window of numchart's other than the main one.
tooltip() {
  app_alive
  tip=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" | head -n1) && [[ -n $tip ]]
}
no_tooltip() { ! tooltip; }

echo "== hover over the karmic sum"
# The middle of the text's first cells.
hover $((karmic_x + 15)) $((karmic_y + 6))
wait_for "the tooltip over the karmic sum" 15 tooltip

# Its lines of text: runs of rows that hold any dark pixel, inside its border.
import -silent -window "$tip" "png:$work/tooltip.png" 2>/dev/null || fail "cannot take the tooltip's picture"
size=$(identify -format '%wx%h' "$work/tooltip.png")
lines=$(convert "$work/tooltip.png" -shave 2x2 -colorspace Gray -threshold 50% -negate -scale "1x!" -threshold 0 \
  -negate txt:- | awk -F'[ ,:]+' 'NR > 1 { dark = ($0 ~ /black|#000000/); if (dark && !prev) n++; prev = dark } END { print n + 0 }')
echo "tooltip $size with $lines lines of text"
((lines == karmic_lines)) || fail "the tooltip over the karmic sum shows $lines lines, not the $karmic_lines of its working"

echo "== on to an empty part of the chart, while tooltips show at once, then back"
hover "$empty_x" "$empty_y"
wait_for "the tooltip to go over an empty part of the chart" 5 no_tooltip
hover $((karmic_x + 15)) $((karmic_y + 6))
wait_for "the tooltip over the karmic sum again" 15 tooltip
echo "== by the keyboard: Shift+Tab from Novy vypocet past Tlac round into the chart, then the arrows"
# The readings in the order the arrows take them: the blocks of --explain.
block_lines() { awk -v n="$1" '/^$/ { b++; next } b == n - 1 { c++ } END { print c + 0 }' <<<"$explained"; }
tip_lines() {
  convert "$1" -shave 2x2 -colorspace Gray -threshold 50% -negate -scale "1x!" -threshold 0 \
    -negate txt:- | awk -F'[ ,:]+' 'NR > 1 { dark = ($0 ~ /black|#000000/); if (dark && !prev) n++; prev = dark } END { print n + 0 }'
}
# The tooltip shows the working of block n of --explain, and is not the tooltip shown before.
tip_of() {
  tooltip || return 1
  import -silent -window "$tip" "png:$work/tip$1.png" 2>/dev/null || return 1
  [[ $(tip_lines "$work/tip$1.png") == "$(block_lines "$1")" ]] || return 1
  [[ $1 == 1 ]] || ! compare -metric AE "$work/tip$1.png" "$work/tip$(($1 - 1)).png" null: 2>/dev/null
}
hover "$empty_x" "$empty_y"
wait_for "the tooltip to go" 5 no_tooltip
focus_window
xdotool key shift+Tab shift+Tab
wait_for "the working of the first reading under it" 10 tip_of 1
for n in 2 3 4; do
  xdotool key Right
  wait_for "the working of reading $n after Right" 10 tip_of "$n"
done
echo "the arrows show the working of the readings in turn"
echo "PASS: a tooltip of the karmic sum's working over it, none over an empty part of the chart; the keyboard reaches each reading's working"
