// The module's chart call run natively: the run and the chart's outputs for
// the benchmark's dates, the same C++ that render() runs as WebAssembly.
#include <benchmark/benchmark.h>

#include "app/web/web_render.h"
#include "bench_support.h"
#include "web_dates.h"

namespace numchart::bench {
namespace {

void BM_WebRenderNative(benchmark::State& state) {
  const std::vector<BenchDate> dates = WebBenchDates();
  ScratchDir dir;
  const ChartClock clock{"12:00:00 PM", 2024};
  for (auto _ : state) {
    for (const BenchDate& d : dates) benchmark::DoNotOptimize(web::RenderForWeb({d.day, d.month, d.year, clock, {}}));
  }
}
BENCHMARK(BM_WebRenderNative)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numchart::bench
