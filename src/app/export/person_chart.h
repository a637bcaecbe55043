#pragma once
// One person's chart drawn without a window of its own, as a pair's second
// chart is: the calculation run in the current working directory with the
// person's field texts and name, its messages kept instead of shown.
#include <string>
#include <vector>

#include "chart/qt/chart_image.h"

namespace numchart {

struct PersonFields {
  std::string name, day, month, year;  // as typed
};

struct PersonChart {
  bool rejected = false;     // the date check failed, or the name was refused
  bool nameRefused = false;  // nothing was drawn
  std::vector<std::string> messages;
  ChartImage chart;          // drawn with its working unless the name was refused
};

// Throws IoError when a scratch-file operation or the folder's lock fails.
PersonChart DrawPersonChart(const PersonFields& person, const ChartClock& clock);

}  // namespace numchart
