#pragma once
// The chart as an SVG document of 640 by 480 user units on any platform:
// the background, then the renderer's texts as it recorded them, every text
// and label a text element in a face carried inside the file.
#include <span>
#include <string>
#include <string_view>

#include "chart/recording_canvas.h"

namespace numchart {

// Whether the face goes inside the file (with its licence), or is left to
// a page that keeps it once for every chart it shows.
enum class SvgFace { Inside, Left };

// The same draws give the same bytes. Without draws, the empty background.
std::string ChartSvg(std::span<const DrawnText> draws, SvgFace face = SvgFace::Inside);

// The parts ChartSvg is made of, for documents that hold more than one chart:
// the XML declaration, the open svg element with its title and the face;
// and one chart's elements in its 640 by 480 units.
std::string SvgDocumentHead(int width, int height, std::string_view title, SvgFace face);
std::string ChartSvgBody(std::span<const DrawnText> draws);

}  // namespace numchart
