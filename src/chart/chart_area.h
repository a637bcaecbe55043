#pragma once
// Size of the chart image; texts placed wholly outside it are not drawn.
namespace numchart {

inline constexpr int kChartWidth = 640;
inline constexpr int kChartHeight = 480;
// Every text of the chart font is this many pixels high.
inline constexpr int kCharHeight = 12;

}  // namespace numchart
