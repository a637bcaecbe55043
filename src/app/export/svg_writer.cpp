/*
 * Draws the recorded chart into an in-memory SVG through Qt's generator: a white ground first,
 * then the chart by PaintChartVectors, one chart unit to one user unit.
 */
#include "app/export/svg_writer.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "app/export/encode_error.h"
#include "chart/background.h"
#include "chart/qt/vector_chart.h"

namespace numchart {

QByteArray EncodeSvg(std::span<const DrawnText> draws) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setTitle(QStringLiteral("numchart"));
  svg.setSize(QSize(kChartWidth, kChartHeight));
  svg.setResolution(96);  // one user unit is one CSS pixel: 640 by 480 pixels
  svg.setViewBox(QRect(0, 0, kChartWidth, kChartHeight));
  QPainter painter;
  // The size and view box have to be set before this, as QSvgGenerator refuses to change them
  // while it is painting.
  if (!painter.begin(&svg)) throw EncodeError("SVG writer: the picture could not be begun");
  const QRectF chart(0, 0, kChartWidth, kChartHeight);
  painter.fillRect(chart, Qt::white);
  PaintChartVectors(painter, chart, draws);
  // The generator writes the document out when painting ends, so bytes is complete only after
  // this.
  painter.end();
  return bytes;
}

}  // namespace numchart
