#pragma once
// Reads the finished Sheet and draws the chart.
#include <cstdint>
#include <string>

#include "chart/canvas.h"

namespace numchart {

// The moment a chart is drawn for, given by the caller.
struct ChartClock {
  std::string timeOfDay;  // already in the system's long time format, in ASCII
  std::int32_t year;      // calendar year of the local date
};

// Precondition: the Sheet is complete and BirthDay/Month/Year are set.
// Starts the font in clWindowText; appends the "~" and "|" lines.
void DrawChart(Canvas& canvas, const ChartClock& clock);

}  // namespace numchart
