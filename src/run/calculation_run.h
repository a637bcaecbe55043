#pragma once
// The calculation run: from the three field texts to a finished Sheet and chart.
#include <string>

#include "numerology/date_checks.h"

namespace numchart {

// What the window or the command line gives the run and takes from it.
class RunHost : public DateCheckReporter {
 public:
  virtual std::string DayText() = 0;
  virtual std::string MonthText() = 0;
  virtual std::string YearText() = 0;
  // Start from the clean background.
  virtual void ResetChart() = 0;
  // Draw the chart from the finished Sheet (SheetPos is 0); the Sheet then
  // holds every line, the grid's two included.
  virtual void PaintChart() = 0;
  // The run completed: switch to the chart state.
  virtual void ShowChart() = 0;
};

inline constexpr const char* NameFileName = "vydata.123";
inline constexpr const char* HourFileName = "hodina.dat";

void CaptureDate(RunHost& host);
void SetNamePlaceholder();

// Runs every step in order in the current working directory, holding the
// folder's lock from the first scratch file to the last.
// Throws IoError when a scratch-file operation or the lock fails; the run
// ends there.
void RunCalculation(RunHost& host);

}  // namespace numchart
