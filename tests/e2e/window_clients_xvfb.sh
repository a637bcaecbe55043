#!/usr/bin/env bash
# The client list in the real window under openbox, with real keys: a name
# typed with diacritics and its chart drawn; "Klienti" opened, a note typed
# and Enter saves the person on show; another date drawn; then the list
# opened again, a search typed without diacritics and in capitals, and
# Enter: the chart on screen must be numchart-render --name's for the saved
# person, pixel for pixel, and not the chart drawn before.
# Usage: window_clients_xvfb.sh <numchart> <numchart-render> <build dir>
# Needs Xvfb, openbox, xdotool, xwininfo, ImageMagick (scripts/setup.sh installs them).
set -euo pipefail
# shellcheck source=tests/e2e/e2e_lib.bash
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$@"
needs Xvfb openbox xdotool xwininfo xprop import convert compare

now="2026-06-16 12:00:00"
data=$work/data  # the clients' database of this test alone
mkdir "$data"

start_desktop 1280x1024
start_numchart --now "$now" --env "XDG_DATA_HOME=$data"

reference() {  # picture name, then numchart-render's arguments
  local picture=$1
  shift
  (cd "$work" && "$render" "$@" -o "$work/$picture.png" --now "$now") || fail "numchart-render $* failed"
}
reference stur 29 12 1975 --name "Ján Štúr"
reference stur1980 5 3 1980 --name "Ján Štúr"
reference plain 29 12 1975

echo "== a name with diacritics and its chart"
xdotool key shift+Tab
xdotool type --delay 80 "Ján Štúr"
xdotool key Return
type_over_fields 29 12 1975
await_chart stur "the name and the date typed" plain

echo "== Klienti, a note, Enter saves the person on show"
press Klienti
wait_for_box "the client list" 20
[[ $(xdotool getwindowname "$box") == Klienti ]] || fail "the list's window is '$(xdotool getwindowname "$box")', not Klienti"
focus_window "$box"
xdotool key shift+Tab shift+Tab  # from the search over "Uložiť klienta" to the note
xdotool type --delay 80 "prvá návšteva"
xdotool key Return
kept() { XDG_DATA_HOME=$data "$render" --clients-list 2>/dev/null | grep -q "Ján Štúr"; }
wait_for "the client in the database" 10 kept
xdotool key Escape
wait_until_alone "the list to close"

echo "== another date, then the client found without diacritics and opened by Enter"
focus_window
press Novy
wait_for_row date 10
type_over_fields 5 3 1980
await_chart stur1980 "another date for the same name" stur
press Klienti
wait_for_box "the client list" 20
focus_window "$box"
xdotool type --delay 20 "STUR"
xdotool key Return
wait_until_alone "the list to close"
await_chart stur "the client opened from the list" stur1980

close_window
echo "PASS: a client saved from the real window is found by a search without diacritics, and Enter opens numchart-render --name's chart"
