/*
 * Answers calendar questions by arithmetic and one table of month lengths, rounding divisions down
 * so that years below 1 count correctly too.
 */
#include "calendar/gregorian.h"

namespace numchart {

namespace {
// Division in C++ drops the fraction towards zero, so an inexact negative quotient is lowered by
// one: -1 / 4 gives 0, then -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return q;
}
// Leap years counted from a fixed origin, so that the difference of two
// values is the count in between.
std::int64_t LeapYearsThrough(std::int64_t year) { return FloorDiv(year, 4) - FloorDiv(year, 100) + FloorDiv(year, 400); }
}  // namespace

bool IsLeapYear(std::int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

namespace {
// February has its common length here; only DaysInMonth adds the leap day.
constexpr std::int32_t kCommonLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

std::int32_t DaysInMonth(std::int64_t year, std::int32_t month) {
  if (month < 1 || month > 12) return 0;
  return kCommonLength[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

std::int32_t DaysBeforeMonth(std::int32_t month) {
  if (month < 1 || month > 12) return 0;
  std::int32_t days = 0;
  for (std::int32_t m = 1; m < month; ++m) days += kCommonLength[m - 1];
  return days;
}

std::int64_t DaysInYears(std::int64_t from, std::int64_t to) {
  if (to < from) return 0;
  // For 2000 to 2001: 365 * 2 plus 485 - 484 leap years gives 731.
  return 365 * (to - from + 1) + LeapYearsThrough(to) - LeapYearsThrough(from - 1);
}

// For -1 and 7 the remainder -1 becomes 6; b must not be zero.
std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
  const std::int64_t r = a % b;
  return r < 0 ? r + (b < 0 ? -b : b) : r;
}

}  // namespace numchart
