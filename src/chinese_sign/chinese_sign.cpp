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

std::string Num(std::int64_t v) { return std::to_string(v); }

// The working of a sign and of its fixed element, when recorded.
struct SignSteps {
  Steps* sign = nullptr;
  Steps* element = nullptr;
  void Both(const std::string& step) const {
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
    steps.Both(Num(chineseYear) + "-1900 = " + Num(fromBase));
    steps.Both(Num(fromBase) + " mod 12 = " + Num(animalRow));
    steps.Both("tabulka zvierat, riadok " + Num(animalRow) + " -> " + animal.word + ", nemenny zivel " +
               animal.fixedElement);
    Record(steps.sign, [&] { return Num(fromBase) + " mod 10 = " + Num(elementRow); });
    Record(steps.sign, [&] { return "tabulka zivlov roka, riadok " + Num(elementRow) + " -> " + element; });
  }
  return std::string(animal.word) + "," + element + " " + animal.fixedElement;
}

std::string DayText(const CalendarDay& d) { return Num(d.day) + "." + Num(d.month) + "." + Num(d.year); }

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
  if (year >= 1900) {
    const CalendarDay date{year, month, day};
    const auto& table = NewYearTable();
    // A triple of 1900 before 1 January (month or day below 1) still belongs
    // to the first entry's Chinese year, as the cycles would give it.
    if (Before(date, table.front().first)) {
      if (steps.Any()) steps.Both("tabulka cinskeho noveho roka: pred " + DayText(table.front().first) + " -> rok " +
                                  Num(table.front().chineseYear));
      return Line(SignOf(table.front().chineseYear, steps), false);
    }
    for (const NewYearEntry& entry : table) {
      if (!Before(date, entry.first) && !Before(entry.last, date)) {
        if (steps.Any()) {
          steps.Both("tabulka cinskeho noveho roka, " + DayText(entry.first) + " az " + DayText(entry.last) + ": " +
                     DayText(date) + " -> rok " + Num(entry.chineseYear));
        }
        return Line(SignOf(entry.chineseYear, steps), false);
      }
    }
    return std::nullopt;
  }
  // Before the table: 22 January stands for the new-year day, and the span in
  // which the real one can lie is marked as uncertain.
  const bool fromNewYear = month >= 2 || (month == 1 && day >= 22);
  const std::int64_t chineseYear = fromNewYear ? std::int64_t{year} : std::int64_t{year} - 1;
  const bool uncertain = (month == 1 && day >= 22) || (month == 2 && day <= 20);
  if (steps.Any()) {
    steps.Both(std::string("pred rokom 1900 plati novy rok 22.1.: ") + Num(day) + "." + Num(month) + "." + Num(year) +
               " -> rok " + Num(chineseYear));
  }
  if (uncertain) steps.Both("skutocny novy rok lezi medzi 22.1. a 20.2.: znamenie je neiste (?)");
  return Line(SignOf(chineseYear, steps), uncertain);
}

}  // namespace numchart
