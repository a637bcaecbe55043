#include "cina/chinese_sign.h"

#include <array>
#include <string_view>
#include <tuple>

#include "calendar/gregorian.h"
#include "cina/new_year_table.h"
#include "sheet/sheet_markers.h"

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

// Wide argument: the year before a 32-bit year still has a sign.
std::string SignOf(std::int64_t chineseYear) {
  const Animal& animal = kAnimals[static_cast<std::size_t>(FloorMod(chineseYear - 1900, 12))];
  const char* element = kYearElements[static_cast<std::size_t>(FloorMod(chineseYear - 1900, 10))];
  return std::string(animal.word) + "," + element + " " + animal.fixedElement;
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

std::optional<std::string> ChineseSignLine(std::int32_t day, std::int32_t month, std::int32_t year) {
  if (year >= 1900) {
    const CalendarDay date{year, month, day};
    const auto& table = NewYearTable();
    // A triple of 1900 before 1 January (month or day below 1) still belongs
    // to the first entry's Chinese year, as the cycles would give it.
    if (Before(date, table.front().first)) return Line(SignOf(table.front().chineseYear), false);
    for (const NewYearEntry& entry : table) {
      if (!Before(date, entry.first) && !Before(entry.last, date)) return Line(SignOf(entry.chineseYear), false);
    }
    return std::nullopt;
  }
  // Before the table: 22 January stands for the new-year day, and the span in
  // which the real one can lie is marked as uncertain.
  const bool fromNewYear = month >= 2 || (month == 1 && day >= 22);
  const std::int64_t chineseYear = fromNewYear ? std::int64_t{year} : std::int64_t{year} - 1;
  const bool uncertain = (month == 1 && day >= 22) || (month == 2 && day <= 20);
  return Line(SignOf(chineseYear), uncertain);
}

}  // namespace numchart
