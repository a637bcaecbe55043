#include "numerology/weekday.h"

#include <array>

#include "calendar/gregorian.h"
#include "numerology/birth_numbers.h"
#include "numerology/sheet_lines.h"
#include "sheet/sheet_markers.h"

namespace numchart {

namespace {

constexpr std::int32_t kReferenceYear = 2000;  // counted from 31 December 2000, a Sunday

constexpr std::int64_t kCommonYearDays = 365;

// Days of the birth year after the birth day, for a year up to the reference.
// Common-year lengths; the leap day comes apart.
std::int64_t DaysAfterInYear(std::int64_t day, std::int32_t month, std::int64_t year) {
  if (month < 1 || month > 12) return 0;
  const std::int64_t leapDay = month <= 2 && IsLeapYear(year) ? 1 : 0;
  return kCommonYearDays - DaysBeforeMonth(month) - day + leapDay;
}

// Day of the year of the birth day, for a year after the reference.
std::int64_t DayOfYear(std::int64_t day, std::int32_t month, std::int64_t year) {
  if (month < 1 || month > 12) return 0;
  const std::int64_t leapDay = month >= 3 && IsLeapYear(year) ? 1 : 0;
  return DaysBeforeMonth(month) + day + leapDay;
}

// Each after the Weekday marker.
constexpr std::array<const char*, 7> kWeekdayPayloads = {
    " 2,9-pondelok-Neptun,Mesiac #", " 3-utorok-Mars #",   " 4-streda-Merkur #",       " 5-stvrtok-Jupiter #",
    " 6-piatok-Venusa #",            " 7-sobota-Saturn #", " 1,8-nedela-Slnko,Uran #",
};

}  // namespace

std::int32_t WeekdayNumber(std::int32_t day, std::int32_t month, std::int32_t year) {
  // Truncating remainders as in the count itself: an impossible date may give
  // a number outside 1..7.
  if (year <= kReferenceYear) {
    const std::int64_t d = DaysInYears(std::int64_t{year} + 1, kReferenceYear) + DaysAfterInYear(day, month, year);
    return static_cast<std::int32_t>(7 - d % 7);
  }
  const std::int64_t d = DaysInYears(kReferenceYear + 1, std::int64_t{year} - 1) + DayOfYear(day, month, year);
  return static_cast<std::int32_t>((d - 1) % 7 + 1);
}

std::optional<std::string> WeekdayLineText(std::int32_t w) {
  if (w < 1 || w > 7) return std::nullopt;
  return SheetMarker::Weekday + std::string(kWeekdayPayloads[static_cast<std::size_t>(w - 1)]);
}

void WriteWeekdayLine() {
  if (const auto text = WeekdayLineText(WeekdayNumber(BirthDay, BirthMonth, BirthYear))) AppendSheetLine(*text);
}

}  // namespace numchart
