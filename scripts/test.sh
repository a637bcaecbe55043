#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test; then the
# same suite with AddressSanitizer and UBSan (build-asan), every fuzz target
# for a bounded time (build-fuzz, clang), and printing to a real CUPS queue.
# NUMCHART_FUZZ_SECONDS (default 60) is each fuzz target's time; 0 skips them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

passed=0 failed=0 skipped=0 closed= skipped_names=
# The count closes the output whatever happened; an error that escaped the
# stages below is one more failure.
close_count() {
  local status=$?
  if [[ -z $closed && $status != 0 ]]; then
    echo "test.sh: stopped by an unexpected error (status $status)" >&2
    failed=$((failed + 1))
  fi
  # What was skipped, by name, so that a skip is seen for what it is.
  if [[ -n $skipped_names ]]; then echo "numchart: skipped:$skipped_names"; fi
  echo "numchart: $passed passed, $failed failed, $skipped skipped"
}
trap close_count EXIT

# Runs one step that is no test (an install, a build); its failure counts as
# one failed test, names the stage, and the later stages still run. Inside a
# stage set -e is off, so each step's commands are joined with &&.
stage() {
  local name=$1
  shift
  "$@" && return 0
  echo "test.sh: stage '$name' failed" >&2
  failed=$((failed + 1))
  return 1
}

# Runs CTest in a build folder and adds its outcomes to the counts. A failed
# test does not stop the later stages; the script fails at its end.
run_ctest() {
  local dir=$1 log status=0 counts
  shift
  log=$(mktemp)
  (cd "$dir" && ctest --output-on-failure "$@") | tee "$log" || status=$?
  read -r -a counts <<<"$(bash scripts/count_ctest.sh "$log" "$status")"
  skipped_names+=$(grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*\*\*\*Skipped' "$log" |
    sed -E "s|^ *[0-9]+/[0-9]+ Test +#[0-9]+: ([^ ]+).*| ${dir}/\1|" | tr -d '\n' || true)
  rm -f "$log"
  passed=$((passed + counts[0]))
  failed=$((failed + counts[1]))
  skipped=$((skipped + counts[2]))
}

# The page's tests: puppeteer-core, selenium-webdriver and axe-core as locked, no browser
# download; installed again only when the lock file has changed since.
npm_install() { bash scripts/node_modules.sh; }

# CUPS with its PDF printer and the PDF tools are only needed by the tests.
stage setup env NUMCHART_SETUP_EXTRA="${NUMCHART_SETUP_EXTRA:-} cups printer-driver-cups-pdf poppler-utils" \
  bash scripts/setup.sh || true
export NUMCHART_WERROR=ON
built=yes
stage build bash scripts/build.sh || built=
stage "npm ci" npm_install || true
# The WebAssembly module and the page, which the web_module and web_page tests
# load; without them those tests are skipped, and this stage has failed.
stage web bash scripts/web.sh || true

if [[ -n $built ]]; then run_ctest build -j2 --timeout 900; fi

# Sanitizers: the library, both programs and the whole suite but the module.
# The package and the printer are tested once above; leaks inside the
# system's libraries are suppressed, our own still fail the test.
sanitize_build() {
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUMCHART_SANITIZE=ON -DNUMCHART_BENCH=OFF \
    -DNUMCHART_WERROR=ON >/dev/null &&
    cmake --build build-asan
}
if stage "sanitizer build" sanitize_build; then
  # The module's and the page's tests run Node and the browsers on the wasm
  # build, which the sanitizers do not see.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
    LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_ctest build-asan -j2 --timeout 1800 -E '^(e2e_(deb_package|print_cups)|web_module_.*|web_page_.*)$'
fi

# Fuzzing with libFuzzer: a bounded time per target on the corpus in tests/fuzz/corpus.
fuzz_build() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMCHART_FUZZ=ON \
    -DNUMCHART_TESTS=OFF -DNUMCHART_BENCH=OFF >/dev/null &&
    cmake --build build-fuzz --target fuzzers
}
fuzz_seconds=${NUMCHART_FUZZ_SECONDS:-60}
if [[ "$fuzz_seconds" != 0 ]] && stage "fuzz build" fuzz_build; then
  fuzz_status=0
  rm -f build-fuzz/fuzz-summary.tsv
  bash tests/fuzz/run_fuzzers.sh build-fuzz "$fuzz_seconds" build-fuzz/fuzz-summary.tsv || fuzz_status=$?
  touch build-fuzz/fuzz-summary.tsv
  fuzz_failed=$(grep -c $'\tfailed$' build-fuzz/fuzz-summary.tsv || true)
  if [[ $fuzz_status != 0 && $fuzz_failed == 0 ]]; then fuzz_failed=1; fi
  passed=$((passed + $(grep -c $'\tpassed$' build-fuzz/fuzz-summary.tsv || true)))
  failed=$((failed + fuzz_failed))
fi

closed=yes
[[ $failed == 0 ]]
