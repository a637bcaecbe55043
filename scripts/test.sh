#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test; then the
# same suite with AddressSanitizer and UBSan (build-asan), every fuzz target
# for a bounded time (build-fuzz, clang), and printing to a real CUPS queue.
# NUMCHART_FUZZ_SECONDS (default 60) is each fuzz target's time; 0 skips them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
# CUPS with its PDF printer and the PDF tools are only needed by the tests.
NUMCHART_SETUP_EXTRA="${NUMCHART_SETUP_EXTRA:-} cups printer-driver-cups-pdf poppler-utils" bash scripts/setup.sh
export NUMCHART_WERROR=ON
bash scripts/build.sh
# The page's tests: puppeteer-core, selenium-webdriver and axe-core as
# locked, no browser download.
PUPPETEER_SKIP_DOWNLOAD=1 PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund >/dev/null
# The WebAssembly module and the page, which the web_module and web_page tests
# load. When they cannot be written, those tests fail and say so, and the
# other stages still run.
bash scripts/web.sh || echo "test.sh: the module or the page was not written; the web_* tests will fail" >&2

passed=0 failed=0 skipped=0
# Runs CTest in a build folder and adds its outcomes to the counts. A failed
# test does not stop the later stages; the script fails at its end.
run_ctest() {
  local dir=$1 log status=0 counts
  shift
  log=$(mktemp)
  (cd "$dir" && ctest --output-on-failure "$@") | tee "$log" || status=$?
  read -r -a counts <<<"$(bash scripts/count_ctest.sh "$log" "$status")"
  rm -f "$log"
  passed=$((passed + counts[0]))
  failed=$((failed + counts[1]))
  skipped=$((skipped + counts[2]))
}

run_ctest build -j2 --timeout 900

# Sanitizers: the library, both programs and the whole suite but the module.
# The package and the printer are tested once above; leaks inside the
# system's libraries are suppressed, our own still fail the test.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUMCHART_SANITIZE=ON -DNUMCHART_BENCH=OFF \
  -DNUMCHART_WERROR=ON >/dev/null
cmake --build build-asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The module's and the page's tests run Node and chromium on the wasm build,
# which the sanitizers do not see.
run_ctest build-asan -j2 --timeout 1800 -E '^(e2e_(deb_package|print_cups)|web_module_.*|web_page_.*)$'
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

# Fuzzing with libFuzzer: a bounded time per target on the corpus in tests/fuzz/corpus.
fuzz_seconds=${NUMCHART_FUZZ_SECONDS:-60}
if [[ "$fuzz_seconds" != 0 ]]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMCHART_FUZZ=ON \
    -DNUMCHART_TESTS=OFF -DNUMCHART_BENCH=OFF >/dev/null
  cmake --build build-fuzz --target fuzzers
  fuzz_status=0
  bash tests/fuzz/run_fuzzers.sh build-fuzz "$fuzz_seconds" build-fuzz/fuzz-summary.tsv || fuzz_status=$?
  fuzz_failed=$(grep -c $'\tfailed$' build-fuzz/fuzz-summary.tsv || true)
  if [[ $fuzz_status != 0 && $fuzz_failed == 0 ]]; then fuzz_failed=1; fi
  passed=$((passed + $(grep -c $'\tpassed$' build-fuzz/fuzz-summary.tsv || true)))
  failed=$((failed + fuzz_failed))
fi

echo "numchart: $passed passed, $failed failed, $skipped skipped"
[[ $failed == 0 ]]

