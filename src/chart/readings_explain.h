#pragma once
// The working of every reading on a chart as plain text for the shell: one
// block per reading, in the order a reader meets them on the chart (the
// header and the left column, then the pyramid, the grid and the level
// table on the right, each from the top).
#include <string>

#include "chart/chart_readings.h"
#include "chart/reading_names.h"

namespace numchart {

// Each block: the reading's name and text, then its steps indented by two
// blanks, then an empty line. Readings without working are left out.
std::string ReadingsExplained(const ChartReadings& readings);

}  // namespace numchart
