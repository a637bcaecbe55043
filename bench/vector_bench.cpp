// The chart drawn as vectors: at scale 2 next to the same drawing done with
// plain QPainter calls, and as a PDF page next to a bare QPdfWriter page with
// the same texts and lines.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>

#include "app/export/chart_page.h"
#include "app/export/pdf_writer.h"
#include "bench_support.h"
#include "chart/background.h"
#include "chart/label_font.h"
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

struct BareText {
  QPointF at;
  QColor colour;
  QString text;
};

// Every text of the chart, drawn and label, placed by its base line.
std::vector<BareText> BareTexts(const SampleChart& sample) {
  std::vector<BareText> texts;
  for (const DrawnText& d : sample.draws) {
    texts.push_back({QPointF(d.x, d.y + ChartAscent()), ToQColor(d.colour), ToQString(d.text)});
  }
  for (const BackgroundLabel& l : BackgroundLabels()) texts.push_back({QPointF(l.x, l.y + 7), Qt::black, l.text});
  return texts;
}

// The chart's lines and texts with plain QPainter calls, in chart units.
void PaintBare(QPainter& painter, const std::vector<BareText>& texts) {
  painter.setFont(ScalableChartFont());
  for (const BackgroundLine& l : BackgroundLines()) painter.drawLine(QLineF(l.x0, l.y0, l.x1, l.y1));
  for (const BareText& t : texts) {
    painter.setPen(t.colour);
    painter.drawText(t.at, t.text);
  }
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
      DrawChart(canvas, ReadChartReadings(sample.clock));
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DrawChartScale2)->UseRealTime()->Unit(benchmark::kMicrosecond);

// One text as the scalable canvas draws it: on its white cell (labels have
// none), in its face, scaled about its base line's left end.
struct ScaledText {
  QRectF cell;
  QPointF origin;
  qreal xScale, yScale;
  const QFont* font;
  QColor colour;
  QString text;
};

std::vector<ScaledText> ScaledTexts(const SampleChart& sample) {
  const QFont& chart = ScalableChartFont();
  const qreal chartXScale = 7.0 / QFontMetricsF(chart).horizontalAdvance(QLatin1Char('0'));
  const QFont& label = ScalableLabelFont();
  const qreal shrink = kLabelCapHeight / QFontMetricsF(label).capHeight();
  const qreal labelXScale = kLabelPitch / QFontMetricsF(label).horizontalAdvance(QLatin1Char('0'));
  std::vector<ScaledText> texts;
  for (const DrawnText& d : sample.draws) {
    const QString s = ToQString(d.text);
    texts.push_back({QRectF(d.x, d.y, ChartTextWidth(s), ChartCellHeight()), QPointF(d.x, d.y + ChartAscent()),
                     chartXScale, 1.0, &chart, ToQColor(d.colour), s});
  }
  for (const BackgroundLabel& l : BackgroundLabels()) {
    const QString text = QString::fromLatin1(l.text);
    if (text.isEmpty()) continue;
    const qreal bearing = QFontMetricsF(label).leftBearing(text.front()) * labelXScale;
    texts.push_back({QRectF(), QPointF(l.x - bearing, l.y + kLabelCapHeight), labelXScale, shrink, &label, Qt::black,
                     text});
  }
  return texts;
}

// The same draw list and background at scale 2 with plain QPainter calls
// doing the same drawing: the lines, the circle and the emblem's discs, then
// every text on its cell, narrowed to its pitch.
void BM_DrawChartScale2Floor(benchmark::State& state) {
  const std::vector<ScaledText> texts = ScaledTexts(Sample());
  const QPen pen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  for (auto _ : state) {
    QImage image = WhitePicture(2);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
      painter.scale(2, 2);
      painter.setPen(pen);
      for (const BackgroundLine& l : BackgroundLines()) {
        painter.drawLine(QLineF(l.x0 + 0.5, l.y0 + 0.5, l.x1 + 0.5, l.y1 + 0.5));
      }
      painter.drawEllipse(QPointF(445.5, 287.5), 13, 13);
      painter.setBrush(Qt::black);
      for (const qreal r : {15.5, 7.75, 2.0}) painter.drawEllipse(QPointF(624.5, 15.5), r, r);
      painter.setBrush(Qt::NoBrush);
      for (const ScaledText& t : texts) {
        if (!t.cell.isEmpty()) painter.fillRect(t.cell, Qt::white);
        painter.setPen(t.colour);
        painter.setFont(*t.font);
        painter.save();
        painter.translate(t.origin);
        painter.scale(t.xScale, t.yScale);
        painter.drawText(QPointF(0, 0), t.text);
        painter.restore();
      }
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
  const std::vector<BareText> texts = BareTexts(Sample());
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
      PaintBare(painter, texts);
    }
    benchmark::DoNotOptimize(bytes.constData());
  }
}
BENCHMARK(BM_PdfFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numchart::bench
