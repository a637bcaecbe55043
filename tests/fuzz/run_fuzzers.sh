#!/usr/bin/env bash
# Runs every fuzz target for a bounded time on its corpus in
# tests/fuzz/corpus/<target>/. New inputs go to a scratch folder, so the
# repository's corpus only changes by hand (a crash input is kept there as a
# regression case). Usage: run_fuzzers.sh BUILD_DIR [SECONDS_EACH] [SUMMARY_FILE]
set -euo pipefail
build=$1
seconds=${2:-60}
summary=${3:-/dev/null}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

[[ "$summary" == /dev/null ]] || : >"$summary"
status=0
for target in sheet_readers draw_chart calculation_run render_arguments batch_line; do
  mkdir -p "$work/$target" "$work/artifacts-$target"
  log="$work/$target.log"
  echo "== fuzz_$target for ${seconds}s"
  outcome=passed
  if ! "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=8192 -print_final_stats=1 -artifact_prefix="$work/artifacts-$target/" \
      "$work/$target" "$here/corpus/$target" >"$log" 2>&1; then
    status=1
    outcome=failed
    tail -n 60 "$log"
    for a in "$work/artifacts-$target"/*; do
      [[ -e $a ]] || continue
      echo "finding: $a"
      od -A d -c "$a" | head -n 20
    done
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  echo "fuzz_$target: ${runs:-?} runs in ${secs:-?} s, coverage ${cov:-?} edges"
  printf '%s\t%s\t%s\t%s\t%s\n' "$target" "${runs:-?}" "${secs:-?}" "${cov:-?}" "$outcome" >>"$summary"
done
exit $status
