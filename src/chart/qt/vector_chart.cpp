/*
 * Paints the background and then the recorded texts through one ScalableCanvas, on a caller's
 * painter or into a new image.
 */
#include "chart/qt/vector_chart.h"

#include <cmath>

#include "chart/background.h"
#include "chart/qt/scalable_canvas.h"

namespace numchart {

void PaintChartVectors(QPainter& painter, const QRectF& target, std::span<const DrawnText> draws) {
  ScalableCanvas canvas(painter, target);
  DrawBackground(canvas);
  // Texts come last: TextOut first fills its cell white, covering background beneath it.
  ReplayDraws(draws, canvas);
}

QImage ScaledChartImage(std::span<const DrawnText> draws, double scale) {
  QImage image(static_cast<int>(std::lround(kChartWidth * scale)), static_cast<int>(std::lround(kChartHeight * scale)),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintChartVectors(painter, QRectF(image.rect()), draws);
  return image;
}

}  // namespace numchart
