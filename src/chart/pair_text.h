#pragma once
// The readings of a pair as plain text, for the shell and a screen reader:
// the count, then a line per compared reading, "zhodné" or "rozdielne" TAB name TAB left TAB right,
// the shared ones first, each line opening with whether it is shared.
#include <string>
#include <vector>

#include "chart/shared_readings.h"

namespace numchart {

std::string PairText(const ChartReadings& left, const ChartReadings& right, const PairShares& shares);

// The same lines as values, each with both people's working as text.
struct PairLine {
  std::string name, left, right;
  bool shared;
  std::vector<std::string> leftSteps, rightSteps;
};
std::vector<PairLine> PairLines(const ChartReadings& left, const ChartReadings& right, const PairShares& shares);

}  // namespace numchart
