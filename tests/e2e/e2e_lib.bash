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
