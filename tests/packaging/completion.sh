#!/usr/bin/env bash
# Drives the bash completion of numchart-render as bash would on a Tab: every
# option that --help lists is offered and nothing else, the values --help
# lists for an option (as in "--format jpg|png") are offered after it, file
# options complete file names, folder options only folders, and nothing
# follows "--".
# Usage: completion.sh <numchart-render> <completion file>
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=tests/packaging/packaging_lib.bash
source "$(dirname "$0")/packaging_lib.bash"

program=$(realpath "$1")
completion=$(realpath "$2")
[[ -f /usr/share/bash-completion/bash_completion ]] || fail "bash-completion is missing (install bash-completion)"
# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion
# shellcheck source=packaging/completion/numchart-render
source "$completion"
[[ $(complete -p numchart-render) == *"-F _numchart_render numchart-render" ]] || fail "no completion registered"

# What a Tab at the end of LINE offers, sorted, one a line. LINE's words are
# separated by single blanks; a trailing blank starts an empty word.
offered() {
  local line="$program $1"
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _numchart_render "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | sort
}

expected=$(help_options "$program" | sort -u)
[[ -n $expected ]] || fail "no options found in numchart-render --help"
got=$(offered "-")
missing=$(comm -23 <(echo "$expected") <(echo "$got"))
[[ -z $missing ]] || fail "the completion does not offer ${missing//$'\n'/ } (add to _numchart_render_options in packaging/completion/numchart-render)"
extra=$(comm -13 <(echo "$expected") <(echo "$got"))
[[ -z $extra ]] || fail "the completion offers ${extra//$'\n'/ }, which --help does not list"
[[ $(offered "--ou") == $'--output\n--output-dir' ]] || fail "--ou offers: $(offered "--ou")"

# Values: every option that --help shows with alternatives "a|b|c".
choices=$("$program" --help | grep -oE -- '--[[:alnum:]-]+ [[:alnum:]._-]+(\|[[:alnum:]._-]+)+' | sort -u -t ' ' -k1,1)
[[ -n $choices ]] || fail "--help lists no option with alternatives (expected --format jpg|png)"
while read -r option values; do
  want=$(tr '|' '\n' <<<"$values" | sort)
  [[ $(offered "$option ") == "$want" ]] || fail "$option offers '$(offered "$option ")', not the values of --help: $values"
  [[ $(offered "$option=") == "$want" ]] || fail "$option= offers '$(offered "$option=")'"
  first=$(head -n 1 <<<"$want")
  [[ $(offered "$option ${first:0:1}") == *"$first"* ]] || fail "$option ${first:0:1} does not offer $first"
done <<<"$choices"

# File and folder names, in a folder of our own.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir charts
touch dates.txt chart.png
for option in -o --output --sheet --draws --batch; do
  [[ $(offered "29 12 1975 $option ") == $'chart.png\ncharts\ndates.txt' ]] || fail "$option offers '$(offered "$option ")'"
done
[[ $(offered "--batch d") == "dates.txt" ]] || fail "--batch d offers '$(offered "--batch d")'"
for option in -d --output-dir; do
  [[ $(offered "--batch dates.txt $option ") == "charts" ]] || fail "$option offers '$(offered "$option ")', not only the folder"
done

# Nothing to offer for a moment, a date field, or anything after "--".
for line in "--now " "29 " "-- -" "-- 29 12 -"; do
  [[ -z $(offered "$line") ]] || fail "'$line' offers '$(offered "$line")'"
done
echo "PASS: the completion offers every option of --help, its values and file names"
