// numchart-render's batch mode in process: one chart, from its line to its
// JPEG file, for batches of 10, 100 and 1000 dates.
#include <benchmark/benchmark.h>

#include "app/cli/batch.h"
#include "bench_support.h"

namespace numchart::bench {
namespace {

void BM_Batch(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Sample();  // the font and the background are loaded, as after the first chart
  ScratchDir dir;
  cli::Options options;
  options.batchFile = QString::fromStdString(WriteBatchFile(dir.path(), n));
  options.outDir = QString::fromStdString((dir.path() / "out").string());
  options.quiet = true;
  options.now = LocalMoment{2024, 6, 1, 12, 34, 56};
  for (auto _ : state) {
    if (cli::RunBatch(options) != cli::ExitOk) {
      state.SkipWithError("the batch failed");
      return;
    }
  }
  state.counters["charts"] = n;
  state.counters["per_chart_us"] =
      benchmark::Counter(static_cast<double>(n) * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_Batch)->Arg(10)->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numchart::bench
