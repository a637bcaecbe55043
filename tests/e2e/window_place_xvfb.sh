#!/usr/bin/env bash
# Opens the real window under a window manager (openbox on a 1280 by 1024
# virtual screen) at scale 1 and at scale 2: its frame must lie inside the
# screen's free area. At scale 1 it keeps its stored place and size; at
# scale 2, where the window is larger than the screen, the date row is still
# on screen.
# Usage: window_place_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, openbox, xdotool, xprop, xwininfo and ImageMagick.
set -euo pipefail
# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$@"
needs Xvfb openbox xdotool xprop xwininfo import convert

echo "== Xvfb 1280x1024 with openbox"
start_desktop 1280x1024
area=""
area_known() { area=$(work_area 2>/dev/null) && [[ -n $area ]]; }
wait_for "openbox's work area" 10 area_known
read -r area_x area_y area_w area_h <<<"$area"
echo "display $DISPLAY, free area $area_w x $area_h at ($area_x, $area_y)"

frame=""
frame_inside() {
  app_alive
  frame=$(frame_of "$window") || return 1
  local x y w h
  read -r x y w h <<<"$frame"
  ((x >= area_x && y >= area_y && x + w <= area_x + area_w && y + h <= area_y + area_h))
}
client_size() { xwininfo -id "$window" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }'; }
at_stored_place() { frame_inside && [[ $(cut -d' ' -f1,2 <<<"$frame") == "$layout_stored" ]]; }
# The day field at the bottom of the client area, below the chart (which may
# be drawn smaller), shows its frame and digits on the screen. Its place is
# taken from the window at every look: the window may still settle.
field_shown() {
  app_alive
  local field
  field=$(control_on_screen Input1) || return 1
  import -silent -window root "png:$work/screen$app_scale.png" 2>/dev/null && ! blank "$work/screen$app_scale.png" "$field"
}

for scale in 1 2; do
  echo "== scale $scale"
  start_numchart --scale "$scale" --log "numchart$scale" --opening
  if [[ $scale == 1 ]]; then
    # The stored place and size, framed: nothing to mend.
    wait_for "the frame at its stored place ($layout_stored) inside the screen" 20 at_stored_place
    [[ $(client_size) == "$layout_client" ]] || fail "at scale 1 the window is $(client_size), not $layout_client"
  else
    wait_for "the frame inside the screen" 20 frame_inside
  fi
  echo "frame $frame inside the free area"
  wait_for "the day field on the screen (screen$scale.png)" 20 field_shown
  stop_numchart
done
echo "PASS: at scale 1 and 2 on a 1280 by 1024 screen the frame lies inside the screen, the date row on it"
