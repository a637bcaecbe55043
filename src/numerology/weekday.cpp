#include "numerology/weekday.h"

#include <array>

#include "calendar/gregorian.h"
#include "numerology/birth_numbers.h"
#include "numerology/sheet_lines.h"
#include "sheet/sheet_markers.h"

namespace numchart {

namespace {

std::string Num(std::int64_t v) { return std::to_string(v); }

constexpr std::int32_t kReferenceYear = 2000;  // counted from 31 December 2000, a Sunday

constexpr std::int64_t kCommonYearDays = 365;

// Days of the birth year after the birth day, for a year up to the reference.
// Common-year lengths; the leap day comes apart.
std::int64_t DaysAfterInYear(std::int64_t day, std::int32_t month, std::int64_t year, Steps* steps) {
  if (month < 1 || month > 12) return 0;
  const std::int64_t leapDay = month <= 2 && IsLeapYear(year) ? 1 : 0;
  const std::int64_t after = kCommonYearDays - DaysBeforeMonth(month) - day + leapDay;
  Record(steps, [&] {
    return "dni roka " + Num(year) + " po dni narodenia: " + Num(kCommonYearDays) + "-" + Num(DaysBeforeMonth(month)) +
           "-" + Num(day) + "+" + Num(leapDay) + " = " + Num(after);
  });
  return after;
}

// Day of the year of the birth day, for a year after the reference.
std::int64_t DayOfYear(std::int64_t day, std::int32_t month, std::int64_t year, Steps* steps) {
  if (month < 1 || month > 12) return 0;
  const std::int64_t leapDay = month >= 3 && IsLeapYear(year) ? 1 : 0;
  const std::int64_t dayOfYear = DaysBeforeMonth(month) + day + leapDay;
  Record(steps, [&] {
    return "den roka " + Num(year) + ": " + Num(DaysBeforeMonth(month)) + "+" + Num(day) + "+" + Num(leapDay) + " = " +
           Num(dayOfYear);
  });
  return dayOfYear;
}

std::int64_t DaysOfYears(std::int64_t from, std::int64_t to, Steps* steps) {
  const std::int64_t days = DaysInYears(from, to);
  Record(steps, [&] { return "dni rokov " + Num(from) + " az " + Num(to) + " -> " + Num(days); });
  return days;
}

std::int64_t Add(std::int64_t a, std::int64_t b, Steps* steps) {
  Record(steps, [&] { return Num(a) + "+" + Num(b) + " = " + Num(a + b); });
  return a + b;
}

// Each after the Weekday marker.
constexpr std::array<const char*, 7> kWeekdayPayloads = {
    " 2,9-pondelok-Neptun,Mesiac #", " 3-utorok-Mars #",   " 4-streda-Merkur #",       " 5-stvrtok-Jupiter #",
    " 6-piatok-Venusa #",            " 7-sobota-Saturn #", " 1,8-nedela-Slnko,Uran #",
};

}  // namespace

std::int32_t WeekdayNumber(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps) {
  // Truncating remainders as in the count itself: an impossible date may give
  // a number outside 1..7.
  Record(steps, [] { return "od nedele 31.12." + Num(kReferenceYear) + " po den narodenia"; });
  if (year <= kReferenceYear) {
    const std::int64_t years = DaysOfYears(std::int64_t{year} + 1, kReferenceYear, steps);
    const std::int64_t d = Add(years, DaysAfterInYear(day, month, year, steps), steps);
    const std::int64_t rest = d % 7;
    Record(steps, [&] { return Num(d) + " mod 7 = " + Num(rest); });
    const auto w = static_cast<std::int32_t>(7 - rest);
    Record(steps, [&] { return "7-" + Num(rest) + " = " + Num(w); });
    return w;
  }
  const std::int64_t years = DaysOfYears(kReferenceYear + 1, std::int64_t{year} - 1, steps);
  const std::int64_t d = Add(years, DayOfYear(day, month, year, steps), steps);
  const std::int64_t rest = (d - 1) % 7;
  Record(steps, [&] { return Num(d) + "-1 = " + Num(d - 1); });
  Record(steps, [&] { return Num(d - 1) + " mod 7 = " + Num(rest); });
  const auto w = static_cast<std::int32_t>(rest + 1);
  Record(steps, [&] { return Num(rest) + "+1 = " + Num(w); });
  return w;
}

std::optional<std::string> WeekdayLineText(std::int32_t w, Steps* steps) {
  if (w < 1 || w > 7) return std::nullopt;
  Record(steps, [&] { return "tabulka dni v tyzdni, " + Num(w) + ". den"; });
  return SheetMarker::Weekday + std::string(kWeekdayPayloads[static_cast<std::size_t>(w - 1)]);
}

void WriteWeekdayLine() {
  Steps* steps = StepsOf("weekday");
  if (const auto text = WeekdayLineText(WeekdayNumber(BirthDay, BirthMonth, BirthYear, steps), steps)) {
    AppendSheetLine(*text);
  }
}

}  // namespace numchart
