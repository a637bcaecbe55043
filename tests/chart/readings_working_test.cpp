// The working of every reading: recorded by the code that computes it, true
// as arithmetic, ending with exactly the shown text, and without any effect
// on the chart when nobody records it.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "chart/chart_readings.h"
#include "chart/readings_explain.h"
#include "chart/readings_json.h"
#include "sheet/working.h"
#include "sheet/working_text.h"
#include "support/recorded_run.h"

namespace numchart::testing {
namespace {

// A fixed time of day and current year keep the expected texts the same whenever the tests run.
const ChartClock kClock{"12:00:00", 2024};

using DateRun = testing_support::RecordedRun;

// With record false the same date is computed without its steps, which gives the baseline for the
// comparison at the end.
DateRun RunDate(const std::string& day, const std::string& month, const std::string& year, bool record) {
  return testing_support::RunRecorded(day, month, year, kClock, record);
}

// Every reading's name, shown text and working, in the --explain order.
struct Reading {
  // An empty name marks a table cell without a reading, and an empty text a reading that has no
  // value for this date.
  std::string name, text;
  std::vector<std::string> steps;
};

// The tables of texts and steps must have the same shape, because one row and column index reads
// both and also picks the name.
template <typename NameOf>
void AddTable(std::vector<Reading>& out, const TextTable& texts, const StepsTable& steps, NameOf name) {
  EXPECT_EQ(texts.size(), steps.size());
  for (std::size_t r = 0; r < texts.size(); ++r) {
    EXPECT_EQ(texts[r].size(), steps[r].size());
    for (std::size_t c = 0; c < texts[r].size(); ++c) {
      out.push_back({name(static_cast<int>(r), static_cast<int>(c)), texts[r][c], WorkingText(steps[r][c])});
    }
  }
}

// Slots are visited by number, so the values of Slot must run from 0 to kSlotCount - 1 without
// gaps. A slot without a value is listed with an empty text and not left out, so that its steps
// are still seen.
std::vector<Reading> AllReadings(const ChartReadings& r) {
  std::vector<Reading> out;
  for (int i = 0; i < kSlotCount; ++i) {
    const Slot slot = static_cast<Slot>(i);
    out.push_back({SlotName(slot), r[slot].value_or(""), WorkingText(SlotSteps(r, slot))});
  }
  AddTable(out, PyramidRows(r), PyramidStepRows(r), PyramidCellName);
  AddTable(out, GridRows(r), GridStepRows(r), GridCellName);
  AddTable(out, LevelRows(r), LevelStepRows(r), LevelCellName);
  return out;
}

// The arithmetic forms of the working: an optional "name: " before
// "a+b-c*d+|e-f| = n" or "a mod b = n", and an optional " -> text" after.
// Returns nothing for a look-up, whether the line holds otherwise.
std::optional<bool> ArithmeticHolds(const std::string& step) {
  // The first group takes the expression and the second the result: "3+6 = 9 -> 9(36)" gives "3+6"
  // and "9". The whole line has to fit, so a look-up with words or dates before its arrow does not
  // match and is never judged as arithmetic.
  static const std::regex form(R"(^(?:[^:]*: )?([-+*|0-9]+|-?[0-9]+ mod [0-9]+) = (-?[0-9]+)(?: -> .*)?$)");
  std::smatch m;
  if (!std::regex_match(step, m, form)) return std::nullopt;
  const std::string expression = m[1];
  const std::int64_t result = std::stoll(m[2]);
  // The remainder form is dealt with first, as the parser below knows no words. The 5 skips the
  // length of " mod ".
  if (const auto mod = expression.find(" mod "); mod != std::string::npos) {
    // The remainder that is never negative.
    const std::int64_t a = std::stoll(expression.substr(0, mod)), b = std::stoll(expression.substr(mod + 5));
    // In C++ the remainder takes the sign of the dividend: -10 % 12 is -10, adding 12 gives 2, and
    // the second % brings results of 12 or more back into range.
    return ((a % b) + b) % b == result;
  }
  // Sums of products, a term possibly a distance |a-b|.
  std::size_t at = 0;
  // Reads one number at the shared position and moves past it. A leading sign belongs to the
  // number, which is how subtraction works here.
  const auto number = [&]() -> std::int64_t {
    std::size_t used = 0;
    const std::int64_t n = std::stoll(expression.substr(at), &used);
    at += used;
    return n;
  };
  // Inside bars the minus is skipped by hand before the second number is read. Otherwise |3-2|
  // would take b as -2 and give 5.
  const auto factor = [&]() -> std::int64_t {
    if (expression[at] != '|') return number();
    ++at;
    const std::int64_t a = number();
    // A line that passes the pattern but breaks this grammar throws, so it fails its test loudly
    // and is not mistaken for a look-up.
    if (expression[at++] != '-') throw std::invalid_argument(step);
    const std::int64_t b = number();
    if (expression[at++] != '|') throw std::invalid_argument(step);
    return a > b ? a - b : b - a;
  };
  // Products are finished before they are added, so 7*1+9*3 gives 34. A minus read with the first
  // factor carries through the whole product.
  const auto term = [&]() {
    std::int64_t product = factor();
    while (at < expression.size() && expression[at] == '*') {
      ++at;
      product *= factor();
    }
    return product;
  };
  // "365-334-29+0" is summed as 365, then -334, -29 and 0, which makes 2.
  std::int64_t sum = term();
  while (at < expression.size()) {
    const char op = expression[at];
    if (op == '+') ++at;  // a minus stays with the number that follows
    else if (op != '-') throw std::invalid_argument(step);
    sum += term();
  }
  return sum == result;
}

// The later tests rely on this checker, so it has to be seen rejecting wrong lines too. One that
// accepted everything, or took each line for a look-up, would let them pass without testing
// anything.
TEST(ReadingsWorking, TheCheckerKnowsTrueAndFalseLinesAndLookUps) {
  const struct {
    const char* step;
    std::optional<bool> holds;
  } cases[] = {
      {"2+9+1+2+1+9+7+5 = 36", true},
      {"2+9+1+2+1+9+7+5 = 37", false},
      {"3+6 = 9 -> 9(36)", true},
      {"3+6 = 10 -> 9(36)", false},
      {"uhlopriečky: 1*2+3*1+5*1+7*1+9*3 = 44", true},
      {"uhlopriečky: 1*2+3*1+5*1+7*1+9*3 = 45", false},
      {"365-334-29+0 = 2", true},
      {"2065-1 = 2065", false},
      {"|3-2| = 1", true},
      {"|1-4| = 2", false},
      {"9134 mod 7 = 6", true},
      {"9134 mod 7 = 5", false},
      {"-10 mod 12 = 2", true},
      {"-10 mod 12 = -10", false},
      {"tabuľka zvieratníka, 22.12. až 20.1.: 29.12. -> 8-Kozorozec(Byvol)-Saturn", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ArithmeticHolds(c.step), c.holds) << c.step;
}

// Dates chosen for what they exercise.
struct DateCase {
  // The reason is used only in the trace message of a failing date.
  const char *day, *month, *year, *why;
};
// Sign boundaries come in pairs, the last day of one sign and the first of the next, so a limit
// moved by one day in either direction changes a result. A new boundary case should keep to that
// pattern.
const DateCase kDates[] = {
    {"29", "12", "1975", "the issue's example; day 29 gives the master number 11"},
    {"22", "11", "1984", "master numbers 22 and 11 in day and month"},
    {"1", "1", "2000", "a karmic sum of one digit (4), zeros in the year"},
    {"10", "10", "1890", "zeros after digits, a year before 1900 (22 January rule)"},
    {"5", "2", "1899", "before 1900 in the uncertain span"},
    {"10", "2", "2024", "the day before a Chinese new year"},
    {"11", "2", "2024", "the day of a Chinese new year"},
    {"20", "3", "1990", "last day of Ryby"},
    {"21", "3", "1990", "first day of Baran"},
    {"20", "4", "1990", "last day of Baran"},
    {"21", "4", "1990", "first day of Byk"},
    {"21", "5", "1990", "last day of Byk"},
    {"22", "5", "1990", "first day of Blizenci"},
    {"21", "6", "1990", "last day of Blizenci"},
    {"22", "6", "1990", "first day of Rak"},
    {"22", "7", "1990", "last day of Rak"},
    {"23", "7", "1990", "first day of Lev"},
    {"23", "8", "1990", "last day of Lev"},
    {"24", "8", "1990", "first day of Panna"},
    {"23", "9", "1990", "last day of Panna"},
    {"24", "9", "1990", "first day of Vahy"},
    {"23", "10", "1990", "last day of Vahy"},
    {"24", "10", "1990", "first day of Skorpion"},
    {"22", "11", "1990", "last day of Skorpion"},
    {"23", "11", "1990", "first day of Strelec"},
    {"21", "12", "1990", "last day of Strelec"},
    {"22", "12", "1990", "first day of Kozorozec"},
    {"20", "1", "1990", "last day of Kozorozec"},
    {"21", "1", "1990", "first day of Vodnar"},
    {"19", "2", "1990", "last day of Vodnar"},
    {"20", "2", "1990", "first day of Ryby"},
    {"1", "3", "2052", "past 2050: no Chinese sign"},
    {"29", "2", "2096", "a leap day past 2050"},
    {"05", "03", "0980", "leading zeros in the fields, a year of the first millennium"},
};

// Ties the working to the chart: the last step of a reading must end in exactly its shown text,
// after either " = " or " -> ". Readings without a name must have no steps at all.
void ExpectEveryReadingEndsWithItsText(const ChartReadings& readings) {
  for (const Reading& r : AllReadings(readings)) {
    SCOPED_TRACE(r.name + ": " + r.text);
    if (r.name.empty()) {
      EXPECT_TRUE(r.steps.empty());
      continue;
    }
    // Only the Chinese sign after the table's end has working without a text.
    if (r.text.empty()) continue;
    // back() needs a step to return. A failed ASSERT leaves only this helper, so the remaining
    // readings of the date are skipped while the calling test goes on.
    ASSERT_FALSE(r.steps.empty());
    const std::string& last = r.steps.back();
    EXPECT_TRUE(last.ends_with(" = " + r.text) || last.ends_with(" -> " + r.text)) << last;
    // A last sum before " -> " gives a number that the text shows.
    static const std::regex sumThenText(R"(^(?:[^:]*: )?[-+*|0-9]+ = (-?[0-9]+) -> (.*)$)");
    std::smatch m;
    // For "1975+27 = 2002 -> r. 2002, 27 r." the sum 2002 is looked for among the numbers 2002 and
    // 27 of the text. Whole numbers are compared, so a sum of 2 would not be found inside 2002.
    if (std::regex_match(last, m, sumThenText)) {
      static const std::regex number(R"(-?[0-9]+)");
      // This must be a named string, since the regex iterator points into it for as long as the
      // loop runs.
      const std::string shown = m[2];
      bool found = false;
      for (auto it = std::sregex_iterator(shown.begin(), shown.end(), number); it != std::sregex_iterator(); ++it) {
        found = found || it->str() == m[1].str();
      }
      EXPECT_TRUE(found) << last;
    }
  }
}

void ExpectEveryArithmeticStepHolds(const ChartReadings& readings) {
  for (const Reading& r : AllReadings(readings)) {
    for (const std::string& step : r.steps) {
      const std::optional<bool> holds = ArithmeticHolds(step);
      // Only a definite false fails. A look-up gives nullopt, which differs from optional(false)
      // and passes.
      EXPECT_NE(holds, std::optional(false)) << r.name << ": " << step;
    }
  }
}

TEST(ReadingsWorking, EveryReadingOfTheTableEndsWithItsShownTextAndEveryStepHolds) {
  for (const DateCase& c : kDates) {
    SCOPED_TRACE(::testing::Message() << c.day << "." << c.month << "." << c.year << " (" << c.why << ")");
    const DateRun run = RunDate(c.day, c.month, c.year, true);
    // These dates are all meant to be accepted. A rejected one has no working, so the checks after
    // it would have nothing to look at.
    ASSERT_FALSE(run.rejected);
    ExpectEveryReadingEndsWithItsText(run.readings);
    ExpectEveryArithmeticStepHolds(run.readings);
  }
}

TEST(ReadingsWorking, StepsOfTheIssuesExample) {
  const DateRun run = RunDate("29", "12", "1975", true);
  const struct {
    Slot slot;
    std::vector<std::string> steps;
  } cases[] = {
      {Slot::KarmicSum, {"2+9+1+2+1+9+7+5 = 36", "3+6 = 9 -> 9(36)"}},
      {Slot::Personality, {"deň: 29", "2+9 = 11", "tabuľka vlastností, deň 29: -Nevyvazenost -> 11-Nevyvazenost"}},
      {Slot::Zodiac, {"tabuľka zvieratníka, 22.12. až 20.1.: 29.12. -> 8-Kozorozec(Byvol)-Saturn"}},
      {Slot::Transformation, {"karmický súčet: 9", "36-9 = 27", "1975+27 = 2002 -> r. 2002, 27 r."}},
  };
  for (const auto& c : cases) EXPECT_EQ(WorkingText(SlotSteps(run.readings, c.slot)), c.steps) << PlaceOf(c.slot).key;
  // Row 1, column 3 is the cell of digit 9. The date 29.12.1975 holds two nines and the karmic sum
  // adds a third, hence 999.
  EXPECT_EQ(WorkingText(GridStepRows(run.readings)[1][3]),
            (std::vector<std::string>{"cifra 9 v dátume: 2-krát", "cifra 9 v karmickom súčte: 1-krát", "2+1 = 3",
                                      "3-krát 9 -> 999"}));
}

TEST(ReadingsWorking, EveryArithmeticStepHoldsForRandomDates) {
  // The constant seed makes a failure repeatable. The standard fixes the generator's numbers but
  // not how a distribution maps them, so another standard library may test other dates.
  std::mt19937 random(20261216);
  std::uniform_int_distribution<int> year(1, 9999), month(1, 12), day(1, 31);
  for (int i = 0; i < 200; ++i) {
    const int y = year(random), m = month(random);
    // Days 29 to 31 are lowered to 28, which exists in every month, so no drawn date is rejected
    // for its length.
    const int d = std::min(day(random), 28);
    SCOPED_TRACE(::testing::Message() << d << "." << m << "." << y);
    const DateRun run = RunDate(std::to_string(d), std::to_string(m), std::to_string(y), true);
    ExpectEveryReadingEndsWithItsText(run.readings);
    ExpectEveryArithmeticStepHolds(run.readings);
  }
}

// Runs each date with and without recording and expects equal sheets, drawing calls and verdicts.
// Rejected dates are included because they take another way through the run.
TEST(ReadingsWorking, RecordingChangesNeitherTheSheetNorTheChartNorTheReadings) {
  // The day and month are too high, then zero, and last comes 29 February in 1900, a century year
  // that is not a leap year.
  const DateCase rejected[] = {{"32", "13", "1975", "rejected"}, {"0", "0", "2001", "rejected"},
                               {"29", "2", "1900", "rejected"}};
  std::vector<DateCase> dates(std::begin(kDates), std::end(kDates));
  dates.insert(dates.end(), std::begin(rejected), std::end(rejected));
  for (const DateCase& c : dates) {
    SCOPED_TRACE(::testing::Message() << c.day << "." << c.month << "." << c.year);
    const DateRun off = RunDate(c.day, c.month, c.year, false);
    const DateRun on = RunDate(c.day, c.month, c.year, true);
    EXPECT_EQ(on.sheet, off.sheet);
    EXPECT_EQ(on.draws, off.draws);
    EXPECT_EQ(on.rejected, off.rejected);
    // The readings without their steps: what recording off gives.
    ChartReadings stripped = on.readings;
    // The steps are the one permitted difference, so they are emptied for slots, grid, levels and
    // pyramid before the two JSON texts are compared. A new field for steps that reaches the JSON
    // would have to be emptied here as well.
    for (Steps& s : stripped.steps) s.clear();
    stripped.gridSteps = {};
    stripped.levelSteps.clear();
    stripped.pyramidSteps = {};
    EXPECT_EQ(ReadingsJson(stripped, c.day, c.month, c.year, {}), ReadingsJson(off.readings, c.day, c.month, c.year, {}));
    if (on.rejected) {
      EXPECT_EQ(ReadingsExplained(on.readings), "") << "a rejected date has no working";
    }
  }
}

}  // namespace
}  // namespace numchart::testing
