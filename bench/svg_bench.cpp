// The chart as SVG: the writer of every platform next to Qt's SVG generator
// painting the same chart through the scalable canvas, as the programs did
// before.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "bench_support.h"
#include "chart/background.h"
#include "chart/chart_svg.h"
#include "chart/qt/vector_chart.h"

namespace numchart::bench {
namespace {

QByteArray QtSvg(std::span<const DrawnText> draws) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setTitle(QStringLiteral("numchart"));
  svg.setSize(QSize(kChartWidth, kChartHeight));
  svg.setResolution(96);
  svg.setViewBox(QRect(0, 0, kChartWidth, kChartHeight));
  QPainter painter(&svg);
  const QRectF chart(0, 0, kChartWidth, kChartHeight);
  painter.fillRect(chart, Qt::white);
  PaintChartVectors(painter, chart, draws);
  painter.end();
  return bytes;
}

void BM_Svg(benchmark::State& state) {
  const SampleChart& sample = Sample();
  for (auto _ : state) benchmark::DoNotOptimize(ChartSvg(sample.draws));
  state.counters["bytes"] = double(ChartSvg(sample.draws).size());
}
BENCHMARK(BM_Svg)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SvgQt(benchmark::State& state) {
  const SampleChart& sample = Sample();
  for (auto _ : state) benchmark::DoNotOptimize(QtSvg(sample.draws));
  state.counters["bytes"] = double(QtSvg(sample.draws).size());
}
BENCHMARK(BM_SvgQt)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numchart::bench
