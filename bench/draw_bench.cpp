// DrawChart on the Qt canvas, background copy included, next to the same
// draw list replayed straight to QPainter.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "chart/qt/background_image.h"
#include "chart/qt/qimage_canvas.h"

namespace numchart::bench {
namespace {

void BM_DrawChart(benchmark::State& state) {
  const SampleChart& sample = Sample();
  for (auto _ : state) {
    // DrawChart takes its input from the shared Sheet, so each iteration starts from the same
    // captured state. The copying is part of the measured time.
    RestoreSheetBeforeDraw();
    QImage image = BackgroundImage().copy();
    {
      // The inner block ends the canvas before the pixels are handed to DoNotOptimize.
      QImageCanvas canvas(image);
      DrawChart(canvas, ReadChartReadings(sample.clock));
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DrawChart)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_DrawChartFloor(benchmark::State& state) {
  const SampleChart& sample = Sample();
  const PreparedDraws& prepared = PrepareDraws(sample);
  // Checked once, before timing: the floor is a fair comparison only if the replay gives exactly
  // the picture that DrawChart made.
  if (ReplayDrawsFloor(prepared) != sample.chart) {
    state.SkipWithError("the replayed draw list does not give the chart's pixels");
    return;
  }
  for (auto _ : state) {
    QImage image = ReplayDrawsFloor(prepared);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DrawChartFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numchart::bench
