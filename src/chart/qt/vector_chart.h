#pragma once
// A drawn chart put on any device as vectors: the background, then the
// renderer's texts as it recorded them.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <span>

#include "chart/recording_canvas.h"

namespace numchart {

// The chart's 640 by 480 units fill target, in the painter's coordinates.
void PaintChartVectors(QPainter& painter, const QRectF& target, std::span<const DrawnText> draws);

// The chart as a picture of scale times 640 by 480 pixels (rounded), drawn
// as vectors.
QImage ScaledChartImage(std::span<const DrawnText> draws, double scale);

}  // namespace numchart
