#pragma once
// A second derivation of the working: from the date as typed and the clock
// alone, it follows every reading's steps and says where one does not hold.
// An arithmetic step must be true; every number a step uses must be a value
// of the date, a constant of the rules, or an earlier step's result of the
// same reading; a look-up must name the row that the step before computed
// (or, for the tables read by the date, the date's own day); the last step
// must show the reading's own text.
#include <string>
#include <vector>

#include "chart/chart_readings.h"

namespace numchart::testing_support {

// The date as the fields held it, and the clock the chart was drawn for.
struct CheckedDate {
  std::string day, month, year;
  ChartClock clock;
};

// One reading of a chart with its steps: a slot, or a cell of the pyramid,
// the grid or the level table (row and column as the tables have them).
struct CheckedReading {
  std::string name;
  std::string text;
  Steps steps;
  int levelRow = -1, levelColumn = -1;  // a level-table cell: its level (0 mentalna) and column (0 den)
};
std::vector<CheckedReading> ReadingsToCheck(const ChartReadings& readings);

// What does not hold, one line per fault naming the reading and the step;
// nothing when every step holds.
std::vector<std::string> CheckReading(const CheckedReading& reading, const CheckedDate& date);
std::vector<std::string> CheckWorking(const ChartReadings& readings, const CheckedDate& date);

}  // namespace numchart::testing_support
