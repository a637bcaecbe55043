#pragma once
// The readings of a pair as one JSON object: each person's readings as
// ReadingsJson writes them, with every compared reading flagged as shared or
// not, and the count. docs/readings.md describes it.
#include <string>

#include "chart/shared_readings.h"

namespace numchart {

// left and right are the two people's ReadingsJson documents.
std::string PairJson(const std::string& left, const std::string& right, const PairShares& shares);

}  // namespace numchart
