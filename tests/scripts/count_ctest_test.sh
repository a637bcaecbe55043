#!/usr/bin/env bash
# The closing count of scripts/test.sh: passed, failed and skipped apart, for a
# table of CTest logs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
count=$here/../../scripts/count_ctest.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# name | CTest's exit status | expected "passed failed skipped" | log lines
check() {
  local name=$1 status=$2 expected=$3
  shift 3
  printf '%s\n' "$@" >"$work/$name.log"
  local got
  got=$(bash "$count" "$work/$name.log" "$status" 2>"$work/$name.err")
  [[ $got == "$expected" ]] || fail "$name: got '$got', expected '$expected'"
  hung=$(sed -nE 's/^numchart: ([^ ]+) hung: .*/\1/p' "$work/$name.err" | paste -sd ' ')
  [[ $hung == "${expect_hung:-}" ]] || fail "$name: named as hung '$hung', expected '${expect_hung:-}'"
  echo "ok: $name ($got)"
}

check all_passed 0 "2 0 0" \
  "    Start 1: core_tests" \
  "1/2 Test #1: core_tests .......................   Passed    0.07 sec" \
  "2/2 Test #2: qt_tests .........................   Passed    1.25 sec" \
  "100% tests passed, 0 tests failed out of 2"
check skipped_is_not_passed 0 "1 0 1" \
  "1/2 Test #3: e2e_deb_package ..................***Skipped   0.01 sec" \
  " 2/2 Test #1: core_tests .......................   Passed    0.07 sec" \
  "100% tests passed, 0 tests failed out of 2"
# A line that reached its timeout is a failure named as a hang.
expect_hung="window_tests" check failures_of_every_kind 8 "1 4 1" \
  " 1/6 Test  #1: core_tests .......................   Passed    0.07 sec" \
  " 2/6 Test  #2: qt_tests .........................***Failed    1.25 sec" \
  " 3/6 Test  #3: window_tests .....................***Timeout 900.01 sec" \
  " 4/6 Test  #4: e2e_window_xvfb ..................***Exception: SegFault  0.30 sec" \
  " 5/6 Test  #5: e2e_print_cups ...................***Skipped   0.01 sec" \
  " 6/6 Test  #6: packaging_metadata ...............***Not Run   0.00 sec" \
  "17% tests passed, 4 tests failed out of 6"
check ctest_failed_without_a_test 8 "0 1 0" \
  "No tests were found!!!"
echo "PASS"
