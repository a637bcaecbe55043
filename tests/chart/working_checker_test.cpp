// The working followed step by step by a second derivation (the checker in
// tests/support), over a day of every month from 1800 to 2100 and the days
// around every Chinese new year; and the checker itself, shown to catch
// steps broken by hand.
#include "support/working_checker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calendar/gregorian.h"
#include "chinese_sign/new_year_table.h"
#include "sheet/working.h"
#include "support/recorded_run.h"

namespace numchart::testing {
namespace {

using testing_support::CheckedDate;
using testing_support::CheckWorking;

const ChartClock kClock{"12:00:00", 2024};

struct Date {
  int day, month, year;
};

// A day of every month, the day moving through the month from one month to
// the next so that every day from 1 to 31 turns up; the first day of every
// Chinese year of the table and the day before it; the days around 22
// January and 20 February, where the rule before 1900 changes; the table's
// last day and the day after.
std::vector<Date> LongRange() {
  std::vector<Date> dates;
  for (int year = 1800; year <= 2100; ++year) {
    for (int month = 1; month <= 12; ++month) {
      dates.push_back({1 + (year * 7 + month * 11) % DaysInMonth(year, month), month, year});
    }
  }
  for (const NewYearEntry& entry : NewYearTable()) {
    dates.push_back({entry.first.day, entry.first.month, entry.first.year});
    dates.push_back({entry.last.day, entry.last.month, entry.last.year});
  }
  for (int year = 1800; year < 1900; year += 7) {
    for (const auto& [day, month] : {std::pair{21, 1}, {22, 1}, {20, 2}, {21, 2}}) dates.push_back({day, month, year});
  }
  dates.push_back({11, 2, 2051});
  return dates;
}

TEST(WorkingChecker, EveryStepOfEveryReadingHoldsOverTheLongRange) {
  int checked = 0;
  for (const Date& date : LongRange()) {
    const std::string d = std::to_string(date.day), m = std::to_string(date.month), y = std::to_string(date.year);
    const auto run = testing_support::RunRecorded(d, m, y, kClock);
    ASSERT_FALSE(run.rejected) << d << "." << m << "." << y;
    const std::vector<std::string> faults = CheckWorking(run.readings, {d, m, y, kClock});
    ASSERT_TRUE(faults.empty()) << d << "." << m << "." << y << ": " << faults.size()
                                << " faults, the first: " << faults.front();
    ++checked;
  }
  EXPECT_GT(checked, 3600);
}

// Leading zeros as typed, a year of the clock far from the date's, and a
// person's name with its own readings.
TEST(WorkingChecker, DatesTypedWithLeadingZerosOtherClocksAndNamesHoldToo) {
  const struct {
    const char *day, *month, *year;
    ChartClock clock;
    const char* name = "";
  } cases[] = {
      {"05", "03", "0980", kClock},
      {"01", "01", "2000", {"23:59:59", 1999}},
      {"11", "11", "1911", kClock},
      {"22", "2", "2222", {"00:00:00", 9999}},
      {"29", "02", "1996", kClock},
      {"10", "10", "1990", {"7:05:09", 2100}},
      {"29", "12", "1975", kClock, "Jana Nováková"},
      {"1", "1", "2000", kClock, "Ťt"},
      {"19", "10", "1989", kClock, "Ľudovít Štúr"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::RunRecorded(c.day, c.month, c.year, c.clock, true, c.name);
    // A name's numbers are checked only where they were recorded.
    EXPECT_EQ(!SlotSteps(run.readings, Slot::NameNumber).empty(), *c.name != '\0') << c.name;
    const std::vector<std::string> faults = CheckWorking(run.readings, {c.day, c.month, c.year, c.clock});
    EXPECT_TRUE(faults.empty()) << c.day << "." << c.month << "." << c.year << ": " << faults.front();
  }
}

// Where a step broken by hand lies: a slot, or a cell of a table.
Steps& SlotOf(ChartReadings& r, Slot slot) { return r.steps[static_cast<int>(slot)]; }

Step& Find(Steps& steps, const std::function<bool(const Step&)>& which) {
  for (Step& s : steps) {
    if (which(s)) return s;
  }
  throw std::logic_error("no such step");
}

bool IsTable(const Step& s, Table t) { return s.operation == Operation::LookUp && s.table == t; }
bool IsOp(const Step& s, Operation op) { return s.operation == op; }

TEST(WorkingChecker, CatchesStepsBrokenByHand) {
  struct Break {
    const char* what;
    const char* day;
    const char* month;
    const char* year;
    std::function<void(ChartReadings&)> apply;
    const char* reading;  // the start of the fault's line
    const char* fault;    // what the check that catches it says
  };
  const Break breaks[] = {
      // Arithmetic that is not true.
      {"a wrong sum", "29", "12", "1975",
       [](ChartReadings& r) {
         Find(SlotOf(r, Slot::Karma), [](const Step& s) { return IsOp(s, Operation::Sum); }).result = 64;
       },
       "Karma", "the sum is 63"},
      {"a wrong remainder", "29", "12", "1975",
       [](ChartReadings& r) {
         Find(SlotOf(r, Slot::Weekday), [](const Step& s) { return IsOp(s, Operation::Mod); }).result = 5;
       },
       "Den narodenia", "the remainder is wrong"},
      {"a wrong distance", "29", "12", "1975",
       [](ChartReadings& r) {
         Find(SlotOf(r, Slot::Challenges), [](const Step& s) { return IsOp(s, Operation::Distance); }).result = 2;
       },
       "Uskalia", "the distance is wrong"},
      {"a number taken apart into other parts", "29", "12", "1975",
       [](ChartReadings& r) {
         Step& s = Find(SlotOf(r, Slot::Bloom), [](const Step& s) { return IsOp(s, Operation::Split) && s.of == 22; });
         s.terms = {Plain(1), Plain(3)};
       },
       "Rozkvet", "these are not the parts of 22"},
      {"the wrong years counted for the weekday", "29", "12", "1975",
       [](ChartReadings& r) {
         Find(SlotOf(r, Slot::Weekday), [](const Step& s) { return IsOp(s, Operation::YearDays); }).terms[0] =
             Plain(1975);
       },
       "Den narodenia", "the years counted are 1976 to 2000"},
      {"a digit counted wrongly in the grid", "29", "12", "1975",
       [](ChartReadings& r) { r.gridSteps.cells[9][0].result = 1; }, "Mriežka", "the date has 2"},
      // A number that comes from nowhere.
      {"a missing step: the year's digit sum before the bloom's reduction", "29", "12", "1975",
       [](ChartReadings& r) { SlotOf(r, Slot::Bloom).erase(SlotOf(r, Slot::Bloom).begin() + 1); }, "Rozkvet",
       "22 comes from no earlier step"},
      {"a missing step: the day's reduction in the right pinnacle", "29", "12", "1975",
       [](ChartReadings& r) {
         Steps& s = r.pyramidSteps.rightPinnacle;
         s.erase(std::remove_if(s.begin(), s.end(),
                                [](const Step& x) { return IsOp(x, Operation::Split) && (x.of == 29 || x.of == 11); }),
                 s.end());
       },
       "Pyramída", "2 comes from no earlier step"},
      {"a constant that is none of the rules'", "29", "12", "1975",
       [](ChartReadings& r) {
         Step& s = Find(SlotOf(r, Slot::Transformation), [](const Step& s) { return IsOp(s, Operation::Sum); });
         s.terms[0].value = 37;
         s.result = 28;
       },
       "Rok premeny", "37 is no constant of the rules"},
      {"a value given that is not the date's", "29", "12", "1975",
       [](ChartReadings& r) { SlotOf(r, Slot::Childhood)[0].terms[0].value = 11; }, "Detstvo", "the date gives 12"},
      {"a copy of a digit the grid does not hold", "29", "12", "1975",
       [](ChartReadings& r) {
         Find(SlotOf(r, Slot::SaturnCross), [](const Step& s) { return IsOp(s, Operation::Sum); }).terms[0].value = 3;
       },
       "Saturnov kriz", "digit 1 occurs 2 times, not 3"},
      // A look-up of a row the step before did not compute.
      {"the year element's row taken from the animal's", "29", "12", "1975",
       [](ChartReadings& r) {
         Find(SlotOf(r, Slot::ChineseSign), [](const Step& s) { return IsTable(s, Table::YearElements); }).row = 3;
       },
       "Cinsky zvieratnik", "row 3 is not what the step before computed"},
      {"a weekday row one off", "29", "12", "1975",
       [](ChartReadings& r) {
         Find(SlotOf(r, Slot::Weekday), [](const Step& s) { return IsTable(s, Table::Weekdays); }).row = 2;
       },
       "Den narodenia", "row 2 is not what the step before computed"},
      {"a level step that names another column", "29", "12", "1975",
       [](ChartReadings& r) { r.levelSteps[0][0][0].column = 2; }, "Úroveň", "column 2 is not the cell's own"},
      {"a level step that names the label column", "29", "12", "1975",
       [](ChartReadings& r) { r.levelSteps[0][0][0].label = "Uroven"; }, "Úroveň",
       "the step names column Uroven, not den"},
      {"a level step for a digit its column lacks", "29", "12", "1975",
       [](ChartReadings& r) { r.levelSteps[0][0][0].row = 8; }, "Úroveň", "the column's digits 29 have no 8"},
      {"a new-year span that does not hold the date", "29", "12", "1975",
       [](ChartReadings& r) {
         Find(SlotOf(r, Slot::ChineseElement), [](const Step& s) { return IsTable(s, Table::NewYears); }).to[2] = 1975;
       },
       "Nemenny zivel (Cinsky zvieratnik)", "the date lies outside the span found"},
      {"the animal step names the year's element, not the fixed one", "22", "11", "1984",
       [](ChartReadings& r) {
         Find(SlotOf(r, Slot::ChineseElement), [](const Step& s) { return IsTable(s, Table::Animals); }).texts[1] =
             "drevo(+)";
       },
       "Nemenny zivel (Cinsky zvieratnik)", "\"voda(+)\" was looked up by no earlier step"},
      // A working that does not reach the chart's text.
      {"a shown text that is not the chart's", "29", "12", "1975",
       [](ChartReadings& r) { SlotOf(r, Slot::Personality).back().texts[0] = "11-Nezavislost"; }, "Osobnostne cislo",
       "the last step shows \"11-Nezavislost\", the chart \"11-Nevyvazenost\""},
      {"no shown text at the end", "29", "12", "1975", [](ChartReadings& r) { SlotOf(r, Slot::Karma).pop_back(); },
       "Karma", "the last step shows no text"},
      {"no working at all", "29", "12", "1975", [](ChartReadings& r) { SlotOf(r, Slot::Tree).clear(); }, "Vas strom",
       "no working"},
  };
  for (const Break& b : breaks) {
    SCOPED_TRACE(b.what);
    auto run = testing_support::RunRecorded(b.day, b.month, b.year, kClock);
    const CheckedDate date{b.day, b.month, b.year, kClock};
    ASSERT_EQ(CheckWorking(run.readings, date), std::vector<std::string>{}) << "holds before the break";
    b.apply(run.readings);
    const std::vector<std::string> faults = CheckWorking(run.readings, date);
    ASSERT_FALSE(faults.empty());
    EXPECT_TRUE(faults.front().starts_with(b.reading)) << faults.front();
    // The check that is meant to catch it does, whatever the others say.
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                            [&](const std::string& f) { return f.find(b.fault) != std::string::npos; }))
        << b.fault << " not among: " << ::testing::PrintToString(faults);
  }
}

}  // namespace
}  // namespace numchart::testing
