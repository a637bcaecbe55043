#pragma once
// The printed page: the chart stretched into the upper half of a portrait
// PDF page, as `-o x.pdf` writes it and the printer is sent it.
#include <QPagedPaintDevice>
#include <QRect>
#include <QString>
#include <span>

#include "chart/recording_canvas.h"

namespace numchart {

// The target rectangle on a printable area of pageWidth by pageHeight device
// pixels: from (150, 150) to (pageWidth - 150, pageHeight / 2 - 150), the far
// edges exclusive.
QRect PrintRect(int pageWidth, int pageHeight);

// One page on device, whose printable area is pageWidth by pageHeight device
// pixels: the chart drawn as vectors into PrintRect of it. False when the
// painter could not begin or end the page.
bool PaintChartPage(QPagedPaintDevice& device, int pageWidth, int pageHeight,
                           std::span<const DrawnText> draws);

}  // namespace numchart
