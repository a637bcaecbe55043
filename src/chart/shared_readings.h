#pragma once
// What two people's charts have in common: a reading that shows the same
// value on both (its text, less the unreduced sum in parentheses after it). Both charts stay as each person's own; the pair's outputs
// mark these readings over them.
#include <vector>

#include "chart/chart_readings.h"
#include "chart/reading_places.h"

namespace numchart {

// Flags in the shapes of the slots and of GridRows, LevelRows and
// PyramidRows; a reading is a place that either chart shows a value in
// (the header's date and time are the people's own, never compared).
struct PairShares {
  bool slotShared[kSlotCount] = {};
  std::vector<std::vector<bool>> grid, levels, pyramid;
  int shared = 0;
  int readings = 0;
};

PairShares SharesOf(const ChartReadings& left, const ChartReadings& right);

// The boxes of the shared readings on a chart of the pair, where its marks go.
std::vector<ChartBox> SharedBoxes(const ChartReadings& readings, const PairShares& shares);

}  // namespace numchart
