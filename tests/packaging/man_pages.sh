#!/usr/bin/env bash
# Checks the built manual pages against the programs they describe: every
# option of --help and every exit status is in the page, the page names the
# version that --version gives, holds the sections that --help leaves out,
# and man renders it without a warning.
# Usage: man_pages.sh <numchart> <numchart-render> <folder of the pages> <version>
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=tests/packaging/packaging_lib.bash
source "$(dirname "$0")/packaging_lib.bash"

man_dir=$3
version=$4
command -v man >/dev/null || fail "man is missing (install man-db)"
# Both programs answer without a display.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

for program in "$1" "$2"; do
  name=$(basename "$program")
  page=$man_dir/$name.1.gz
  [[ -s $page ]] || fail "no manual page $page"

  # sed reads it all, where head could leave early and end the program with SIGPIPE.
  first=$("$program" --version | sed -n 1p)
  [[ $first == "$name $version" ]] || fail "$name --version says '$first', not '$name $version'"

  # The way lintian looks at a page: any message of man or groff is a fault.
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man warns about $name(1): $warnings"

  text=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -bx)
  grep -q "^$name $version " <<<"$(tail -n 1 <<<"$text")" || fail "$name(1) does not end with '$name $version': $(tail -n 1 <<<"$text")"

  options=$(help_options "$program")
  [[ -n $options ]] || fail "no options found in $name --help"
  while read -r option; do
    grep -qE -- "(^|[^[:alnum:]-])$option([^[:alnum:]-]|$)" <<<"$text" || fail "$name(1) lacks the option $option"
  done <<<"$options"

  for section in SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES "SEE ALSO"; do
    grep -qx "$section" <<<"$text" || fail "$name(1) has no $section section"
  done
  statuses=$(help_exit_statuses "$program")
  [[ -n $statuses ]] || fail "no exit statuses found in $name --help"
  exit_section=$(sed -n '/^EXIT STATUS$/,/^[A-Z]/p' <<<"$text")
  while read -r status; do
    grep -qE "^ +$status +[A-Z]" <<<"$exit_section" || fail "the EXIT STATUS of $name(1) lacks $status"
  done <<<"$statuses"
  for scratch in os.123 vydata.123 hodina.dat; do
    grep -qF "$scratch" <<<"$(sed -n '/^FILES$/,/^[A-Z]/p' <<<"$text")" || fail "FILES of $name(1) lacks $scratch"
  done
done

render_text=$(MANWIDTH=200 man -l "$man_dir/numchart-render.1.gz" 2>/dev/null | col -bx)
grep -qx "BATCH FORMAT" <<<"$render_text" || fail "numchart-render(1) has no BATCH FORMAT section"
echo "PASS: both manual pages hold every option and exit status of --help"
