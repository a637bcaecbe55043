#pragma once
// The calculation run: from the three field texts to a finished Sheet and chart.
#include <string>

#include "files/folder_lock.h"
#include "numerology/date_checks.h"
#include "numerology/name_letters.h"
#include "sheet/working.h"

namespace numchart {

// What the window or the command line gives the run and takes from it. The
// date check's boxes may wait for the user: a host that shows them at once
// holds the folder's lock meanwhile, so the window keeps them until the run
// is over.
class RunHost : public DateCheckReporter, public FolderWait {
 public:
  virtual std::string DayText() = 0;
  virtual std::string MonthText() = 0;
  virtual std::string YearText() = 0;
  // The name as typed, UTF-8; empty (or blanks only) for no name, when the
  // run keeps its placeholder and every output stays as without a name.
  virtual std::string NameText() { return {}; }
  // FoldName refused the name (message: Slovak, names the character or the
  // limit). The run stops before anything else: no scratch file, no chart,
  // the Sheet left empty, and neither ResetChart, PaintChart nor ShowChart
  // is called. By default the host shows it as the date check's box and
  // takes it as a rejected date.
  virtual void NameRefused(std::string_view message);
  // Start from the clean background.
  virtual void ResetChart() = 0;
  // Whether the run records the working of every reading for PaintChart.
  virtual bool RecordsWorking() { return false; }
  // Draw the chart from the finished Sheet (SheetPos is 0); the Sheet then
  // holds every line, the grid's two included. The run's working holds the
  // calculators' steps when the host asked for them, none otherwise.
  virtual void PaintChart(Working& working) = 0;
  // The run completed: switch to the chart state.
  virtual void ShowChart() = 0;
};

// The most characters each date field holds: the window's fields, the
// command line's DAY MONTH YEAR and the module's fields all take these.
inline constexpr int kDayFieldLength = 2;
inline constexpr int kMonthFieldLength = 2;
inline constexpr int kYearFieldLength = 4;

inline constexpr const char* NameFileName = "vydata.123";
inline constexpr const char* HourFileName = "hodina.dat";

void CaptureDate(RunHost& host);
void SetNamePlaceholder();
// The folded name's letters into the work list; the placeholder when it is empty.
void CaptureName(const FoldedName& name);

// Folds the host's name first (a refused name ends the run there, told to
// the host), then runs every step in order in the current working directory, holding the
// folder's lock from the first scratch file to the last; waits for it as
// FolderLock does, telling the host.
// Throws IoError when a scratch-file operation or the lock fails; the run
// ends there.
void RunCalculation(RunHost& host);

}  // namespace numchart
