#!/usr/bin/env bash
# Two people in the real window, as a user compares them by the keyboard:
# a date typed over the fields, Tab to "Porovnat", the second person (a
# name with diacritics and a date) typed into its dialog, Enter. The pair's
# window shows both charts with the shared readings marked: its picture is
# numchart-render --compare's of the same two people, and not that of
# another second person (the negative control).
# Usage: pair_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, openbox, xdotool and ImageMagick (scripts/setup.sh installs them).
set -euo pipefail
# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$@"
needs Xvfb openbox xdotool xwininfo xprop import convert compare

now="2026-06-16 12:00:00"
start_desktop 1920x1080
start_numchart --now "$now"

echo "== the first person typed, the second by the keyboard"
type_over_fields 29 12 1975
wait_for_row chart
# The chart row takes the focus at "Novy vypocet"; Tab goes on to "Uloz", then "Porovnat".
xdotool key Tab Tab
# The row takes no key that went down as quickly after the chart as a double
# click's second: a user who sees nothing happen presses again.
box=""
for attempt in 1 2 3 4 5; do
  xdotool key space
  deadline=$((SECONDS + 2))
  until find_box || ((SECONDS >= deadline)); do sleep 0.1; done
  [[ -n $box ]] && break
done
[[ -n $box ]] || fail "Porovnat opened no dialog for the second person"
focus_window "$box"
# Letters outside the keymap take xdotool a remap each: typed slower, none is lost.
xdotool type --delay 80 "Peter Kováč"
for text in 5 3 1980; do
  xdotool key Tab
  xdotool type --delay 20 "$text"
done
xdotool key Return

pair=""
find_pair() {
  app_alive
  pair=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^numchart – ' 2>/dev/null | head -n1) && [[ -n $pair ]]
}
wait_for "the pair's window" 30 find_pair
title=$(xdotool getwindowname "$pair")
[[ $title == "numchart – 29.12.1975 a Peter Kováč, 5.3.1980" ]] || fail "the pair's window is titled '$title'"

# The pair as the window draws it on a screen with room for both charts at
# their own size: numchart-render's pair, and not another pair's.
(cd "$work" && "$render" --compare "29.12.1975" "5.3.1980 Peter Kováč" -o "$work/pair.png" --now "$now" &&
  "$render" --compare "29.12.1975" "1.1.2000 Ema" -o "$work/other.png" --now "$now") || fail "numchart-render --compare failed"
same="" other=""
view_matches() {
  app_alive
  import -silent -window "$pair" "png:$work/pair_window.png" 2>/dev/null || return 1
  # The view: the pair's white picture at the window's top left, found by
  # the white run of a row just inside its top edge.
  local shot_width width height left top
  shot_width=$(identify -format %w "$work/pair_window.png")
  IFS='x+' read -r width height left top < <(convert "$work/pair_window.png" -crop "${shot_width}x1+0+13" +repage \
    -fuzz 3% -fill black +opaque white -format %@ info: 2>/dev/null)
  ((width >= 1300)) || return 1
  convert "$work/pair_window.png" -crop "1300x536+${left}+11" +repage "$work/view.png"
  same=$(compare -metric AE "$work/view.png" "$work/pair.png" null: 2>&1 || true)
  other=$(compare -metric AE "$work/view.png" "$work/other.png" null: 2>&1 || true)
  ((same < 200 && other > 2000))
}
wait_for "the pair's window to show numchart-render's pair (${same:-?} pixels apart, ${other:-?} from another pair)" 30 view_matches
echo "the pair's window shows the pair: $same pixels apart, $other from another pair"
close_window
