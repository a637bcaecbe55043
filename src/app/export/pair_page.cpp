/*
 * Draws two charts side by side with titles, marks and a count line, and delivers them as PDF,
 * SVG, PNG or JPEG bytes. PaintPair draws on whatever painter it is given; the PDF page and
 * PairImage both go through it, so page and picture share one layout, while the SVG format is
 * built separately by PairSvg. Lengths are written in pair units and multiplied by unit, the
 * device pixels per pair unit, so a new distance has to be scaled too.
 */
#include "app/export/pair_page.h"

#include <QBuffer>
#include <QPdfWriter>
#include <cmath>

#include "app/export/encode_error.h"
#include "app/export/jpeg_writer.h"
#include "app/export/png_writer.h"
#include "app/export/pdf_writer.h"
#include "chart/qt/vector_chart.h"

namespace numchart {

namespace {

// The point is where the text's baseline starts, not its top corner. The size is rounded to whole
// pixels and held at 1 or more, because Qt refuses a pixel size of zero.
void PaintTitle(QPainter& painter, const QPointF& at, double pixelSize, const std::string& text) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(at, QString::fromStdString(text));
}

void PaintChart(QPainter& painter, const QRectF& chart, const PairChart& person, const PairShares& shares,
                double unit) {
  // The title's baseline lies 8 units above the chart, in the strip that PaintPair leaves free for
  // it.
  PaintTitle(painter, chart.topLeft() + QPointF(0, -8 * unit), 16 * unit, person.title);
  PaintChartVectors(painter, chart, person.draws);
  // A light fill for colour, and an outline that reads in black and white.
  painter.setPen(QPen(QColor(0x1a, 0x23, 0x7e), 1.5 * unit));
  painter.setBrush(QColor(0xff, 0xd5, 0x4f, 0x59));
  // Each box grows by 2 units on every side: x 100 with width 20 is drawn from 98 with width 24.
  // The boxes come after the chart, so their translucent fill tints the readings instead of hiding
  // them.
  for (const ChartBox& b : SharedBoxes(person.readings, shares)) {
    painter.drawRect(QRectF(chart.left() + (b.x - 2) * unit, chart.top() + (b.y - 2) * unit, (b.width + 4) * unit,
                            (b.height + 4) * unit));
  }
  // The same painter goes on to the next chart, so the fill is taken off again.
  painter.setBrush(Qt::NoBrush);
}

}  // namespace

void PaintPair(QPainter& painter, const QRectF& target, const PairChart& left, const PairChart& right,
               const PairShares& shares) {
  // Only the width sets the scale, so target must have the proportions of kPairWidth to
  // kPairHeight; in a flatter one the count line could fall below the bottom edge.
  const double unit = target.width() / kPairWidth;
  painter.fillRect(target, Qt::white);
  const QSizeF chartSize(kChartWidth * unit, kChartHeight * unit);
  const double top = target.top() + kPairTitleHeight * unit;
  PaintChart(painter, QRectF(QPointF(target.left(), top), chartSize), left, shares, unit);
  PaintChart(painter, QRectF(QPointF(target.left() + (kChartWidth + kPairGap) * unit, top), chartSize), right, shares,
             unit);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(14 * unit))));
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(target.left(), target.top() + (kPairHeight - 8) * unit),
                   QString::fromStdString(SharedCountText(shares)));
}

QByteArray EncodePairPdf(const PairChart& left, const PairChart& right, const PairShares& shares,
                         const QPageSize& pageSize) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner scope destroys painter and writer before bytes is returned, so neither can still
    // write to the buffer by then.
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("numchart"));
    writer.setTitle(QString::fromStdString(left.title + " – " + right.title));
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    // The page layout has no margins of its own, so this one is kept by hand: 300 / 2 = 150 device
    // pixels on each side.
    const double margin = kPdfResolution / 2.0;
    const QRectF area(margin, margin, writer.width() - 2 * margin, writer.height() - 2 * margin);
    // The smaller ratio makes the pair fit both ways; the room left over in the other direction is
    // split evenly by the centring below.
    const double unit = std::min(area.width() / kPairWidth, area.height() / kPairHeight);
    const QSizeF size(kPairWidth * unit, kPairHeight * unit);
    QPainter painter;
    if (!painter.begin(&writer)) throw EncodeError("PDF writer: the page could not be written");
    PaintPair(painter, QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size), left, right,
              shares);
    if (!painter.end()) throw EncodeError("PDF writer: the page could not be written");
  }
  return bytes;
}

QByteArray EncodePair(const PairChart& left, const PairChart& right, const PairShares& shares, ChartFormat format,
                      const ChartFileOptions& options) {
  switch (format) {
    case ChartFormat::Pdf: return EncodePairPdf(left, right, shares, PageSizeOf(options.page));
    case ChartFormat::Svg: return QByteArray::fromStdString(PairSvg(left, right, shares));
    case ChartFormat::Png: return EncodePng(PairImage(left, right, shares, options.scale));
    case ChartFormat::Jpeg: break;
  }
  // Jpeg breaks out of the switch to here, so every path returns a value.
  return EncodeJpeg(PairImage(left, right, shares, options.scale));
}

QImage PairImage(const PairChart& left, const PairChart& right, const PairShares& shares, double scale) {
  QImage image(static_cast<int>(std::lround(kPairWidth * scale)), static_cast<int>(std::lround(kPairHeight * scale)),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The target is the rounded image, so the scale really used is its whole-pixel width over
  // kPairWidth, which can differ slightly from scale.
  PaintPair(painter, QRectF(image.rect()), left, right, shares);
  return image;
}

}  // namespace numchart
