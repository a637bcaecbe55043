#pragma once
// The readings of a chart as one JSON object, the same bytes wherever the
// chart is made. docs/readings.md describes it.
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_readings.h"

namespace numchart {

// What the date check said of the date: whether it refused it, and its
// messages in the order shown. A refused date's chart is still drawn, so
// its readings carry this beside them.
struct DateVerdict {
  bool rejected = false;
  std::vector<std::string> messages;
};

// day, month and year are the date fields as typed; a byte sequence that is
// no UTF-8 comes out as U+FFFD. Indented by two blanks, with a final line end.
std::string ReadingsJson(const ChartReadings& readings, std::string_view day, std::string_view month,
                         std::string_view year, const DateVerdict& verdict);

// Where each reading lies on the chart (PlacesOf) as compact JSON:
// {"slots": {key: [x, y, width, height] or null}, "grid", "levels", "pyramid"}.
std::string PlacesJson(const ChartReadings& readings);

}  // namespace numchart
