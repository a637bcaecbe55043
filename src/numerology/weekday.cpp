#include "numerology/weekday.h"

#include <array>
#include <string_view>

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
    return SumStep({Constant(kCommonYearDays), Term{.value = DaysBeforeMonth(month), .minus = true, .fromTable = true},
                    Minus(day), Constant(leapDay)},
                   after, "dni roka " + Num(year) + " po dni narodenia");
  });
  return after;
}

// Day of the year of the birth day, for a year after the reference.
std::int64_t DayOfYear(std::int64_t day, std::int32_t month, std::int64_t year, Steps* steps) {
  if (month < 1 || month > 12) return 0;
  const std::int64_t leapDay = month >= 3 && IsLeapYear(year) ? 1 : 0;
  const std::int64_t dayOfYear = DaysBeforeMonth(month) + day + leapDay;
  Record(steps, [&] {
    return SumStep({Constant(DaysBeforeMonth(month)), Plain(day), Constant(leapDay)}, dayOfYear,
                   "deň roka " + Num(year));
  });
  return dayOfYear;
}

std::int64_t DaysOfYears(std::int64_t from, std::int64_t to, Steps* steps) {
  const std::int64_t days = DaysInYears(from, to);
  Record(steps, [&] {
    return Step{.operation = Operation::YearDays, .terms = {Plain(from), Plain(to)}, .result = days};
  });
  return days;
}

std::int64_t Add(std::int64_t a, std::int64_t b, Steps* steps) {
  Record(steps, [&] { return SumStep({Plain(a), Plain(b)}, a + b); });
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
  Record(steps, [] { return NoteStep("od nedele 31.12." + Num(kReferenceYear) + " po deň narodenia"); });
  if (year <= kReferenceYear) {
    const std::int64_t years = DaysOfYears(std::int64_t{year} + 1, kReferenceYear, steps);
    const std::int64_t d = Add(years, DaysAfterInYear(day, month, year, steps), steps);
    const std::int64_t rest = d % 7;
    Record(steps, [&] { return ModStep(d, 7, rest); });
    const auto w = static_cast<std::int32_t>(7 - rest);
    Record(steps, [&] { return SumStep({Constant(7), Minus(rest)}, w); });
    return w;
  }
  const std::int64_t years = DaysOfYears(kReferenceYear + 1, std::int64_t{year} - 1, steps);
  const std::int64_t d = Add(years, DayOfYear(day, month, year, steps), steps);
  const std::int64_t rest = (d - 1) % 7;
  Record(steps, [&] { return SumStep({Plain(d), Term{.value = 1, .minus = true, .fromTable = true}}, d - 1); });
  Record(steps, [&] { return ModStep(d - 1, 7, rest); });
  const auto w = static_cast<std::int32_t>(rest + 1);
  Record(steps, [&] { return SumStep({Plain(rest), Constant(1)}, w); });
  return w;
}

std::optional<std::string> WeekdayLineText(std::int32_t w, Steps* steps) {
  if (w < 1 || w > 7) return std::nullopt;
  const std::string_view payload = kWeekdayPayloads[static_cast<std::size_t>(w - 1)];
  // The word the chart shows: between the blank after the marker and the next.
  Record(steps,
         [&] { return LookUpStep(Table::Weekdays, w, {std::string(payload.substr(1, payload.find(' ', 1) - 1))}); });
  return SheetMarker::Weekday + std::string(payload);
}

void WriteWeekdayLine(Working* working) {
  Steps* steps = StepsOf(working, Reading::Weekday);
  if (const auto text = WeekdayLineText(WeekdayNumber(BirthDay, BirthMonth, BirthYear, steps), steps)) {
    AppendSheetLine(*text);
  }
}

}  // namespace numchart
