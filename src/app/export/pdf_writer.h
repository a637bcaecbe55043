#pragma once
// The printed page as a PDF file: portrait, 300 dots per inch like a common
// printer, the chart as vectors and real text in the print's rectangle.
#include <QByteArray>
#include <QPageSize>
#include <span>

#include "app/export/chart_format.h"
#include "chart/recording_canvas.h"

namespace numchart {

inline constexpr int kPdfResolution = 300;

QPageSize PageSizeOf(PdfPage page);

// The PDF's bytes; the whole page is its printable area.
QByteArray EncodePdf(std::span<const DrawnText> draws, const QPageSize& pageSize);

}  // namespace numchart
