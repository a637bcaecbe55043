#pragma once
// The readings of a pair as plain text, for the shell and a screen reader:
// the count, then a line per compared reading, "zhodné" or "rozdielne" TAB name TAB left TAB right,
// the shared ones first, each line opening with whether it is shared.
#include <string>

#include "chart/shared_readings.h"

namespace numchart {

std::string PairText(const ChartReadings& left, const ChartReadings& right, const PairShares& shares);

}  // namespace numchart
