// The chart drawn as vectors: at scale 2 next to the same paint commands
// replayed from a QPicture, and as a PDF page next to a bare QPdfWriter page
// with the same texts and lines.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPdfWriter>
#include <QPicture>

#include "app/export/chart_page.h"
#include "app/export/pdf_writer.h"
#include "bench_support.h"
#include "chart/background.h"
#include "chart/qt/qimage_canvas.h"
#include "chart/qt/scalable_canvas.h"
#include "chart/qt/vector_chart.h"

namespace numchart::bench {
namespace {

QImage WhitePicture(double scale) {
  QImage image(int(kChartWidth * scale), int(kChartHeight * scale), QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// DrawChart reading the Sheet, on the scalable canvas at scale 2, the
// background drawn first through the same canvas.
void BM_DrawChartScale2(benchmark::State& state) {
  const SampleChart& sample = Sample();
  for (auto _ : state) {
    RestoreSheetBeforeDraw();
    QImage image = WhitePicture(2);
    {
      QPainter painter(&image);
      ScalableCanvas canvas(painter, QRectF(image.rect()));
      DrawBackground(canvas);
      DrawChart(canvas, sample.clock);
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DrawChartScale2)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The paint commands of the same chart, recorded once, replayed at scale 2.
void BM_DrawChartScale2Floor(benchmark::State& state) {
  const SampleChart& sample = Sample();
  QPicture commands;
  {
    QPainter painter(&commands);
    PaintChart(painter, QRectF(0, 0, kChartWidth, kChartHeight), sample.draws);
  }
  for (auto _ : state) {
    QImage image = WhitePicture(2);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
      painter.scale(2, 2);
      painter.drawPicture(0, 0, commands);
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DrawChartScale2Floor)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_Pdf(benchmark::State& state) {
  const SampleChart& sample = Sample();
  for (auto _ : state) benchmark::DoNotOptimize(EncodePdf(sample.draws, QPageSize(QPageSize::A4)));
}
BENCHMARK(BM_Pdf)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A bare QPdfWriter page: the same texts (the drawn ones and the labels) in
// the chart font and the same lines, in the same rectangle.
void BM_PdfFloor(benchmark::State& state) {
  const SampleChart& sample = Sample();
  struct Text {
    QPointF at;
    QColor colour;
    QString text;
  };
  std::vector<Text> texts;
  for (const DrawnText& d : sample.draws) {
    texts.push_back({QPointF(d.x, d.y + ChartAscent()), ToQColor(d.colour), ToQString(d.text)});
  }
  for (const BackgroundLabel& l : BackgroundLabels()) texts.push_back({QPointF(l.x, l.y + 7), Qt::black, l.text});
  for (auto _ : state) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
      QPdfWriter writer(&buffer);
      writer.setResolution(kPdfResolution);
      writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
      const QRect target = PrintRect(writer.width(), writer.height());
      QPainter painter(&writer);
      painter.translate(target.topLeft());
      painter.scale(target.width() / 640.0, target.height() / 480.0);
      painter.setFont(ScalableChartFont());
      for (const BackgroundLine& l : BackgroundLines()) painter.drawLine(QLineF(l.x0, l.y0, l.x1, l.y1));
      for (const Text& t : texts) {
        painter.setPen(t.colour);
        painter.drawText(t.at, t.text);
      }
    }
    benchmark::DoNotOptimize(bytes.constData());
  }
}
BENCHMARK(BM_PdfFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numchart::bench
