// The working of each kind of reading for a few dates, worked out by hand
// from the rules (digit sums, the cycles' parts, the grid's counts and
// weights, the level rows, the pyramid's corners, the challenges), never
// taken from the program's output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/working_text.h"
#include "support/recorded_run.h"
#include "support/working_hand_table.h"

namespace numchart::testing {
namespace {

Steps StepsAt(const ChartReadings& r, const testing_support::HandReading& at) {
  using testing_support::HandReading;
  switch (at.kind) {
    case HandReading::Kind::Slot:
      return SlotSteps(r, at.slot);
    case HandReading::Kind::Grid:
      return GridStepRows(r).at(at.row).at(at.column);
    case HandReading::Kind::Level:
      return LevelStepRows(r).at(at.row).at(at.column);
    case HandReading::Kind::Pyramid:
      return PyramidStepRows(r).at(at.row).at(at.column);
  }
  return {};
}

TEST(WorkingByHand, EachKindOfReadingWorksAsTheRulesSay) {
  for (const testing_support::HandWorking& c : testing_support::HandWorkingTable()) {
    SCOPED_TRACE(c.day + "." + c.month + "." + c.year + ", " + c.what);
    const auto run = testing_support::RunRecorded(c.day, c.month, c.year, testing_support::kHandClock);
    EXPECT_EQ(WorkingText(StepsAt(run.readings, c.at)), c.lines);
  }
}

}  // namespace
}  // namespace numchart::testing
