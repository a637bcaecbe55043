#pragma once
// Everything the chart shows, read once from the finished Sheet: a text per
// slot, and the digit grid, the level table and the pyramid as small tables.
// The renderer draws from this alone; the JSON and text forms are made from
// it too.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_layout.h"
#include "chart/digit_grid.h"
#include "chart/level_table.h"
#include "chart/pyramid.h"
#include "sheet/working.h"

namespace numchart {

// The moment a chart is drawn for, given by the caller.
struct ChartClock {
  std::string timeOfDay;  // already in the system's long time format, in ASCII
  std::int32_t year;      // calendar year of the local date
};

struct ChartReadings {
  // One text per slot; nothing where the Sheet lacks the line the slot is
  // read from (a rejected date's weekday or zodiac, the Chinese sign after
  // 2050, any line of a damaged Sheet).
  std::optional<std::string> texts[kSlotCount];
  DigitGridReadings grid;
  LevelTableReadings levels;
  PyramidReadings pyramid;
  // The name as typed and as the Sheet holds it; empty without a name.
  std::string nameAsTyped, nameLetters;

  // The working, as recorded while the readings were computed; all empty
  // unless the run recorded it and the date was accepted.
  Steps steps[kSlotCount];
  DigitGridSteps gridSteps;
  std::vector<std::vector<Steps>> levelSteps;  // a row per level, a cell per column
  PyramidSteps pyramidSteps;

  const std::optional<std::string>& operator[](Slot slot) const { return texts[static_cast<int>(slot)]; }
  std::optional<std::string>& operator[](Slot slot) { return texts[static_cast<int>(slot)]; }
};

// Reads the finished Sheet (with its KarmicSumDigits and SaturnCross lines)
// and BirthDay, BirthMonth and BirthYear, and the run's name (RunName) when
// the Sheet's name section holds it. Never reads beyond the written part;
// leaves the Sheet's content as it is. With the run's working, takes the
// calculators' steps from it and records the chart's own.
ChartReadings ReadChartReadings(const ChartClock& clock, Working* working = nullptr);

// A chart with a name shows the name's slots too; one without shows, lists
// and names only the date's, as before names came in.
bool HasName(const ChartReadings& readings);
std::vector<Slot> ShownSlots(const ChartReadings& readings);

// The small tables as the chart shows them, rows of cells ("" for an empty
// cell). The grid: a row for the rising diagonal, one per grid row from the
// top with its row sum, then the total, the column sums and the falling
// diagonal; the level table: its header row, then a row per level; the
// pyramid: from the outer apex down to the base.
using TextTable = std::vector<std::vector<std::string>>;
TextTable GridRows(const ChartReadings& readings);
TextTable LevelRows(const ChartReadings& readings);
TextTable PyramidRows(const ChartReadings& readings);

// The working of each reading, as recorded; [] for the tables' headers. The
// tables' cells as above.
// The tables refer to the readings' own steps: they live as long as the readings.
const Steps& SlotSteps(const ChartReadings& readings, Slot slot);
using StepsRef = std::reference_wrapper<const Steps>;
using StepsTable = std::vector<std::vector<StepsRef>>;
StepsTable GridStepRows(const ChartReadings& readings);
StepsTable LevelStepRows(const ChartReadings& readings);
StepsTable PyramidStepRows(const ChartReadings& readings);

}  // namespace numchart
