/*
 * Computes, without touching a window, how far a chart must shrink and where a frame must move to
 * fit.
 */
#include "app/window/screen_fit.h"

#include <algorithm>

namespace numchart {

double ChartScaleToFit(QSize client, QSize chart, QMargins frame, QSize available) {
  const QSize outer = client.grownBy(frame);
  if (outer.width() <= available.width() && outer.height() <= available.height()) return 1.0;
  // What the chart may take: the room left once everything else is placed.
  const double byWidth = double(chart.width() - (outer.width() - available.width())) / chart.width();
  // A chart 400 high in a window 100 too tall gives 300 / 400 = 0.75.
  const double byHeight = double(chart.height() - (outer.height() - available.height())) / chart.height();
  return std::clamp(std::min(byWidth, byHeight), 0.1, 1.0);
}

QPoint PlaceToFit(const QRect& frame, const QRect& available) {
  // QRect's right() is the last pixel inside, hence the + 1.
  const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
  const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
  return {x, y};
}

}  // namespace numchart
