#!/usr/bin/env bash
# Counts the outcomes in the output of one CTest run: prints "PASSED FAILED
# SKIPPED". A skipped test is never a passed one; a timeout, an exception or a
# test that did not run is a failed one. A test that reached its timeout is
# named on standard error as a hang. Usage: count_ctest.sh LOG [CTEST_STATUS]
set -euo pipefail
log=$1
status=${2:-0}
results=$(grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log" || true)
total=$(grep -c . <<<"$results" || true)
passed=$(grep -cE ' Passed +[0-9.]+ sec' <<<"$results" || true)
skipped=$(grep -cE '\*\*\*Skipped' <<<"$results" || true)
failed=$((total - passed - skipped))
sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) \.*\*\*\*Timeout +([0-9.]+) sec.*/numchart: \1 hung: no end within its timeout (\2 s)/p' \
  <<<"$results" >&2
# CTest failed without a failed test to show for it (no tests found, a crash).
if [[ $status != 0 && $failed == 0 ]]; then failed=1; fi
echo "$passed $failed $skipped"
