#!/usr/bin/env bash
# Builds numchart in Release into build-bench/ and runs the benchmark suite:
# every hot path next to its floor, measured side by side, then the table of
# ratios. Usage: scripts/bench.sh [--quick] [--markdown]
set -euo pipefail
cd "$(dirname "$0")/.."
quick=""
markdown=""
repetitions=15
for arg in "$@"; do
  case $arg in
    --quick) quick="--quick"; repetitions=3 ;;
    --markdown) markdown="--markdown" ;;
    *) echo "usage: scripts/bench.sh [--quick] [--markdown]" >&2; exit 64 ;;
  esac
done
# Every figure is timed on this machine: another build or test beside it
# moves them by a factor of two or more.
read -r load _ </proc/loadavg
echo "bench.sh: the figures hold only on a machine where nothing else runs (load average now $load on $(nproc) cores)" >&2
build=build-bench
if [[ ! -f $build/build.ninja ]]; then
  cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMCHART_TESTS=OFF >/dev/null
fi
targets=(numchart numchart-render numchart_bench minimal_png minimal_window first_chart_probe)
if grep -q 'first_paint_probe:' $build/build.ninja; then targets+=(first_paint_probe); fi
cmake --build $build --target "${targets[@]}"
# The WebAssembly module, measured against the same C++ built natively, and
# the page written from it.
bash scripts/web.sh >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$out}
echo "Running the in-process benchmarks ($repetitions repetitions, interleaved)..." >&2
$build/bench/numchart_bench --benchmark_repetitions=$repetitions --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=json --benchmark_out="$out/bench.json" \
  --benchmark_out_format=json >/dev/null
echo "Running the whole-process measurements..." >&2
python3 bench/process_bench.py $build "$out/process.json" $quick
echo "Running the WebAssembly module under Node..." >&2
node --no-experimental-fetch bench/web_bench.mjs build-web/numchart.mjs "$out/web.json" $repetitions
# A missed target still lets the page be measured; the status tells of it at the end.
status=0
python3 bench/ratios.py "$out/bench.json" "$out/process.json" "$out/web.json" $markdown || status=$?

# The page against a floor page that only shows the same chart's SVG, in
# Chromium, Firefox ESR and WebKitGTK (bench/page_bench.mjs); then Lighthouse
# in Debian's chromium, mobile and desktop, on the served site and on the
# one file (bench/lighthouse_bench.mjs). scripts/web.sh above wrote the page.
[[ -d node_modules/lighthouse && -d node_modules/puppeteer-core && -d node_modules/selenium-webdriver ]] ||
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund >/dev/null
engines=$(node -p "require('./tests/app/page/engines.json').engines.join(' ')")
for engine in $engines; do
  echo "Running the page in $engine..." >&2
  sizes=""; [[ $engine == webkit ]] && sizes=--sizes
  NUMCHART_ENGINE=$engine node bench/page_bench.mjs build-web $quick $sizes || status=1
done
echo "Running Lighthouse..." >&2
CHROME_PATH=/usr/bin/chromium node bench/lighthouse_bench.mjs build-web $quick || status=1
exit $status
