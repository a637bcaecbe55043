#include "chinese_sign/chinese_sign.h"

#include <array>
#include <string_view>
#include <tuple>

#include "calendar/gregorian.h"
#include "chinese_sign/new_year_table.h"
#include "sheet/sheet_markers.h"
#include "sheet/working.h"

namespace numchart {

namespace {

struct Animal {
  const char* word;
  const char* fixedElement;
};

constexpr std::array<Animal, 12> kAnimals = {{
    {"1-Potkan", "voda(+)"}, {"2-Byvol", "voda(-)"}, {"3-Tiger", "drevo(+)"}, {"4-Zajac", "drevo(-)"},
    {"5-Drak", "drevo(+)"},  {"6-Had", "ohen(-)"},   {"7-Kon", "ohen(+)"},    {"8-Ovca", "ohen(-)"},
    {"9-Opica", "kov(+)"},   {"1-Kohut", "kov(-)"},  {"2-Pes", "kov(+)"},     {"3-Kanec", "voda(-)"},
}};

constexpr std::array<const char*, 10> kYearElements = {
    "kov(+)", "kov(-)", "voda(+)", "voda(-)", "drevo(+)", "drevo(-)", "ohen(+)", "ohen(-)", "zem(+)", "zem(-)",
};

// The working of a sign and of its fixed element, when recorded.
struct SignSteps {
  Steps* sign = nullptr;
  Steps* element = nullptr;
  void Both(const Step& step) const {
    Record(sign, [&] { return step; });
    Record(element, [&] { return step; });
  }
  bool Any() const { return sign != nullptr || element != nullptr; }
};

// Wide argument: the year before a 32-bit year still has a sign.
std::string SignOf(std::int64_t chineseYear, const SignSteps& steps = {}) {
  const std::int64_t fromBase = chineseYear - 1900;
  const std::int64_t animalRow = FloorMod(fromBase, 12), elementRow = FloorMod(fromBase, 10);
  const Animal& animal = kAnimals[static_cast<std::size_t>(animalRow)];
  const char* element = kYearElements[static_cast<std::size_t>(elementRow)];
  if (steps.Any()) {
    steps.Both(SumStep({Plain(chineseYear), Term{.value = 1900, .minus = true, .fromTable = true}}, fromBase));
    steps.Both(ModStep(fromBase, 12, animalRow));
    steps.Both(LookUpStep(Table::Animals, animalRow, {animal.word, animal.fixedElement}));
    Record(steps.sign, [&] { return ModStep(fromBase, 10, elementRow); });
    Record(steps.sign, [&] { return LookUpStep(Table::YearElements, elementRow, {element}); });
  }
  return std::string(animal.word) + "," + element + " " + animal.fixedElement;
}

void Put(std::int64_t (&to)[3], const CalendarDay& d) { to[0] = d.day, to[1] = d.month, to[2] = d.year; }

// A look-up of the date in the table of new years, or by the rule before it.
Step NewYearStep(Table table, const CalendarDay& date, std::int64_t chineseYear) {
  Step step = LookUpStep(table, chineseYear, {});
  Put(step.on, date);
  return step;
}

std::string Line(const std::string& sign, bool uncertain) {
  return std::string(SheetLineStart) + SheetMarker::ChineseSign + " " + sign + (uncertain ? "?" : "") + " " +
         SheetFieldEnd;
}

bool Before(const CalendarDay& a, const CalendarDay& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

}  // namespace

std::string CycleSign(std::int32_t chineseYear) { return SignOf(chineseYear); }

std::optional<std::string> ChineseSignLine(std::int32_t day, std::int32_t month, std::int32_t year, Steps* sign,
                                           Steps* element) {
  const SignSteps steps{sign, element};
  const CalendarDay date{year, month, day};
  if (year >= 1900) {
    const auto& table = NewYearTable();
    // A triple of 1900 before 1 January (month or day below 1) still belongs
    // to the first entry's Chinese year, as the cycles would give it.
    if (Before(date, table.front().first)) {
      if (steps.Any()) {
        Step step = NewYearStep(Table::NewYears, date, table.front().chineseYear);
        Put(step.to, table.front().first);
        steps.Both(step);
      }
      return Line(SignOf(table.front().chineseYear, steps), false);
    }
    for (const NewYearEntry& entry : table) {
      if (!Before(date, entry.first) && !Before(entry.last, date)) {
        if (steps.Any()) {
          Step step = NewYearStep(Table::NewYears, date, entry.chineseYear);
          Put(step.from, entry.first);
          Put(step.to, entry.last);
          steps.Both(step);
        }
        return Line(SignOf(entry.chineseYear, steps), false);
      }
    }
    // The table ends: the chart leaves the sign out, and the working says why.
    if (steps.Any()) {
      Step step = LookUpStep(Table::NoNewYear, 0, {});
      Put(step.on, date);
      Put(step.to, table.back().last);
      steps.Both(step);
    }
    return std::nullopt;
  }
  // Before the table: 22 January stands for the new-year day, and the span in
  // which the real one can lie is marked as uncertain.
  const bool fromNewYear = month >= 2 || (month == 1 && day >= 22);
  const std::int64_t chineseYear = fromNewYear ? std::int64_t{year} : std::int64_t{year} - 1;
  const bool uncertain = (month == 1 && day >= 22) || (month == 2 && day <= 20);
  if (steps.Any()) steps.Both(NewYearStep(Table::NewYearRule, date, chineseYear));
  if (uncertain) steps.Both(NoteStep("skutočný nový rok leží medzi 22.1. a 20.2.: znamenie je neisté (?)"));
  return Line(SignOf(chineseYear, steps), uncertain);
}

}  // namespace numchart
