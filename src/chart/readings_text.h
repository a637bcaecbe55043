#pragma once
// The readings of a chart as plain text, for a screen reader and the
// clipboard: a "label: value" line per slot (the value alone where the slot
// has no label), then the grid, the level table and the pyramid as lines of
// cells separated by tabs, each table after an empty line.
#include <string>

#include "chart/chart_readings.h"

namespace numchart {

std::string ReadingsText(const ChartReadings& readings);

}  // namespace numchart
