#pragma once
// Two people's charts on one surface, as the pair's SVG lays them out:
// titles above, both charts as vectors, the shared readings marked, the
// count under them; on a landscape PDF page or as a picture.
#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QRectF>

#include "app/export/chart_format.h"
#include "chart/pair_svg.h"

namespace numchart {

// The pair's kPairWidth by kPairHeight units fill target.
void PaintPair(QPainter& painter, const QRectF& target, const PairChart& left, const PairChart& right,
               const PairShares& shares);

// One landscape page at the PDF resolution, the pair centred inside a
// margin of half an inch. Throws EncodeError when the page cannot be written.
QByteArray EncodePairPdf(const PairChart& left, const PairChart& right, const PairShares& shares,
                         const QPageSize& pageSize);

// The pair in a file's format: the landscape page for PDF, the pair's SVG,
// or the picture at the options' scale. Throws EncodeError when it cannot.
QByteArray EncodePair(const PairChart& left, const PairChart& right, const PairShares& shares, ChartFormat format,
                      const ChartFileOptions& options);

// The pair at scale times its units, on white.
QImage PairImage(const PairChart& left, const PairChart& right, const PairShares& shares, double scale = 1.0);

}  // namespace numchart
