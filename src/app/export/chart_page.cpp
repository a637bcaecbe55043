/*
 * Paints the recorded draws as vectors into the upper half of a page, 150 device units in from the
 * edges and from the middle line.
 */
#include "app/export/chart_page.h"

#include <QPainter>

#include "chart/qt/vector_chart.h"

namespace numchart {

QRect PrintRect(int pageWidth, int pageHeight) {
  const int left = 150, top = 150;
  // A page of 2000 by 3000 gives right 1850 and bottom 1350, a rectangle of 1700 by 1200.
  const int right = pageWidth - 150, bottom = pageHeight / 2 - 150;
  return QRect(left, top, right - left, bottom - top);
}

bool PaintChartPage(QPagedPaintDevice& device, int pageWidth, int pageHeight, std::span<const DrawnText> draws) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintChartVectors(painter, QRectF(PrintRect(pageWidth, pageHeight)), draws);
  return painter.end();
}

}  // namespace numchart
