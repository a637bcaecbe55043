// The JPEG of a chart, next to libjpeg-turbo fed the 32-bit pixels directly.
#include <benchmark/benchmark.h>

#include "app/export/jpeg_writer.h"
#include "bench_support.h"

namespace numchart::bench {
namespace {

void BM_Jpeg(benchmark::State& state) {
  const QImage& chart = Sample().chart;
  const QByteArray ours = EncodeJpeg(chart);
  const std::vector<unsigned char> reference = Jpeg24BitReference(chart);
  // Compares the files byte for byte, so a faster encoder counts only while its output equals the
  // encode from 24-bit pixels. Both encodes here run before the timed loop.
  if (ours != QByteArray(reinterpret_cast<const char*>(reference.data()), static_cast<qsizetype>(reference.size()))) {
    state.SkipWithError("the chart's JPEG differs from the 24-bit conversion encode");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(EncodeJpeg(chart));
}
BENCHMARK(BM_Jpeg)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_JpegFloor(benchmark::State& state) {
  const QImage& chart = Sample().chart;
  // The floor skips the conversion to 24 bits. This confirms that feeding four bytes a pixel, the
  // fourth ignored, changes nothing in the result, so the time saved is not bought with a
  // different picture.
  if (JpegBgrxFloor(chart) != Jpeg24BitReference(chart)) {
    state.SkipWithError("libjpeg-turbo's BGRX input does not give the 24-bit bytes");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(JpegBgrxFloor(chart));
}
BENCHMARK(BM_JpegFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numchart::bench
