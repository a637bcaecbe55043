#pragma once
// The chart alone as an SVG picture of 640 by 480 user units, every text a
// text element.
#include <QByteArray>
#include <span>

#include "chart/recording_canvas.h"

namespace numchart {

QByteArray EncodeSvg(std::span<const DrawnText> draws);

}  // namespace numchart
