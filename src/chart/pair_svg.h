#pragma once
// Two people's charts side by side in one SVG document: each chart exactly
// as that person's alone, titled with the person, the readings they share
// marked over both, and a line that counts them.
#include <span>
#include <string>
#include <string_view>

#include "chart/chart_layout.h"
#include "chart/recording_canvas.h"
#include "chart/shared_readings.h"

namespace numchart {

struct PairChart {
  std::span<const DrawnText> draws;
  const ChartReadings& readings;
  std::string title;  // UTF-8, such as "Jana Nováková, 29.12.1975"
};

// The pair's document: the titles above, the charts below them, the count
// under them. kPairWidth by kPairHeight units.
inline constexpr int kPairGap = 20, kPairTitleHeight = 28, kPairFooterHeight = 28;
inline constexpr int kPairWidth = 2 * kChartWidth + kPairGap;
inline constexpr int kPairHeight = kPairTitleHeight + kChartHeight + kPairFooterHeight;
std::string PairSvg(const PairChart& left, const PairChart& right, const PairShares& shares);

// A chart's title in the pair: "Jana Nováková, 29.12.1975", or the date
// alone without a name; the name as typed, without the blanks around it.
std::string PersonTitle(std::string_view name, std::string_view day, std::string_view month, std::string_view year);

// "Zhodné: 9 z 57".
std::string SharedCountText(const PairShares& shares);

}  // namespace numchart
