#pragma once
// The printed page: the chart stretched into the upper half of a portrait
// page, on a printer or in a PDF file alike.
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

enum class PagePainted { Done, NotBegun, NotEnded };

// One page on device, whose printable area is pageWidth by pageHeight device
// pixels: the chart drawn as vectors into PrintRect of it.
PagePainted PaintChartPage(QPagedPaintDevice& device, int pageWidth, int pageHeight,
                           std::span<const DrawnText> draws);

}  // namespace numchart
