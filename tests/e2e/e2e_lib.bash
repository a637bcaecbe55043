# Helpers shared by the end-to-end scripts (sourced; not a test itself).
# The sourcing script defines fail().

# A command that ends the script under set -e names itself, so that a run
# that stops early says where.
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" exited $?" >&2' ERR

# Polls a command until it succeeds; fails with the given text after the timeout.
wait_for() {
  local what=$1 seconds=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out after ${seconds}s waiting for $what"
    sleep 0.1
  done
}

# Starts a virtual X server on a display of its own choosing, its number and
# log in the sourcing script's $work; sets xvfb_pid and exports DISPLAY.
start_xvfb() {  # screen, such as 1280x1024x24
  Xvfb -displayfd 3 -screen 0 "$1" -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  display_ready() { grep -q '^[0-9][0-9]*$' "$work/display" || { kill -0 "$xvfb_pid" || fail "Xvfb died: $(cat "$work/xvfb.log")"; false; }; }
  wait_for "Xvfb" 20 display_ready
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Which row a screenshot shows, from places that only one row covers: the end
# of "Zadajte dátum:", the day field and the left of Prepocitaj; the right of
# Novy vypocet and of Uloz. A place is empty when it has one colour.
blank() { [[ $(convert "$1" -crop "$2" +repage -format %k info:) == 1 ]]; }
row_shown() {
  local dates=0 charts=0
  blank "$1" 55x17+175+504 || dates=$((dates + 1))
  blank "$1" 21x24+242+500 || dates=$((dates + 1))
  blank "$1" 77x24+410+502 || dates=$((dates + 1))
  blank "$1" 38x24+350+505 || charts=$((charts + 1))
  blank "$1" 64x24+500+505 || charts=$((charts + 1))
  if ((dates == 3 && charts == 0)); then echo date
  elif ((dates == 0 && charts == 2)); then echo chart
  elif ((dates > 0 && charts > 0)); then echo "both ($dates of 3 date row and $charts of 2 chart row places)"
  else echo "part of one ($dates of 3 date row and $charts of 2 chart row places)"
  fi
}

# An X server of the given size ("1280x1024") with the openbox window
# manager, as a desktop has it. Sets DISPLAY, xvfb_pid and wm_pid;
# stop_desktop stops both.
start_desktop() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for "Xvfb" 20 desktop_display_ready
  export DISPLAY=":$(head -n1 "$work/display")"
  mkdir -p "$work/wm-home"
  HOME="$work/wm-home" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for "openbox" 20 desktop_wm_ready
}
desktop_display_ready() {
  grep -q '^[0-9][0-9]*$' "$work/display" || { kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb died: $(cat "$work/xvfb.log")"; false; }
}
desktop_wm_ready() {
  kill -0 "$wm_pid" 2>/dev/null || fail "openbox died: $(cat "$work/openbox.log")"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A window's frame as "x y width height": its client area grown by the
# extents of the frame the window manager put around it; fails while the
# window is not framed yet.
frame_of() {
  local x y width height left right top bottom
  read -r x y width height < <(xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  [[ -n $bottom && -n $height ]] || return 1
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# The screen's free area as "x y width height" (the window manager's work area).
work_area() { xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d ',' | awk '{ print $1, $2, $3, $4 }'; }

# What Ctrl+C copies in a window, once the clipboard has it.
copied_from() {
  printf '' | xclip -selection clipboard >/dev/null 2>&1
  local deadline=$((SECONDS + 10)) text=""
  while [[ -z $text ]] && ((SECONDS < deadline)); do
    xdotool windowfocus "$1" 2>/dev/null || true
    # shellcheck disable=SC2086  # one key or several
    xdotool key ${2:-ctrl+c}
    sleep 0.1
    text=$(xclip -selection clipboard -o 2>/dev/null || true)
  done
  printf '%s\n' "$text"
}

# The visible windows of a process but its main window and its tooltips
# (a button's tooltip shows while the mouse rests on it): its boxes, dialogs
# and menus. Usage: other_windows PID MAIN_WINDOW
other_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    [[ $w == "$2" ]] && continue
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && continue
    echo "$w"
  done
}

# Stops the program started last (app_pid).
stop_app() {
  if [[ -n ${app_pid:-} ]]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
  app_pid=""
}
# Stops the program, the window manager and the X server, and removes the
# work folder unless it is kept (keep_work).
stop_desktop() {
  stop_app
  local pid
  for pid in "${wm_pid:-}" "${xvfb_pid:-}"; do
    [[ -n $pid ]] && { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
  done
  ((keep_work)) || rm -rf "$work"
}
