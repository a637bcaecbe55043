#pragma once
// Gregorian calendar arithmetic on wide integers, safe for any 32-bit input.
#include <cstdint>

namespace numchart {

bool IsLeapYear(std::int64_t year);
std::int32_t DaysInMonth(std::int64_t year, std::int32_t month);  // 0 outside 1..12
// Days of a common year before the first of month; 0 outside 1..12.
std::int32_t DaysBeforeMonth(std::int32_t month);
// Number of days in the whole years from..to, both included; 0 when to < from.
std::int64_t DaysInYears(std::int64_t from, std::int64_t to);
// Remainder that is never negative.
std::int64_t FloorMod(std::int64_t a, std::int64_t b);

}  // namespace numchart
