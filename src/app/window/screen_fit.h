#pragma once
// How the window fits the screen it opens on: moved just enough to lie
// inside the screen's free area, and, where even that is too small (a large
// scale on a small screen), with its chart drawn smaller so that nothing is
// cut off.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace numchart {

// The largest factor up to 1 by which the chart, a part of the client area,
// is shrunk so that the client area with its frame fits the available size;
// the rest of the client area keeps its size. 1 when it fits as it is.
double ChartScaleToFit(QSize client, QSize chart, QMargins frame, QSize available);

// The frame's top-left corner, moved just enough that the frame lies inside
// the available area; the top-left corner stays inside where the frame is
// larger than the area.
QPoint PlaceToFit(const QRect& frame, const QRect& available);

}  // namespace numchart
