#pragma once
// The chart as an SVG document of 640 by 480 user units on any platform:
// the background, then the renderer's texts as it recorded them, every text
// and label a text element in a face carried inside the file.
#include <span>
#include <string>

#include "chart/recording_canvas.h"

namespace numchart {

// The same draws give the same bytes.
std::string ChartSvg(std::span<const DrawnText> draws);

}  // namespace numchart
