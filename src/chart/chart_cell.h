#pragma once
// The character cell of the chart font on the 640 by 480 picture. Every
// output keeps it, so that a text lands in the same cell everywhere.
namespace numchart {

constexpr int kChartFontSize = 12;    // the em of the face, in pixels
constexpr int kChartPitch = 7;        // every character is this wide
constexpr int kChartAscent = 10;      // from the cell's top to the base line
constexpr int kChartCellHeight = 14;  // ascent plus descent

}  // namespace numchart
