#pragma once
// The Chinese years 1900 to 2050 with their first and last Gregorian days,
// and the year before 1900 that ends the day before the 1900 new year.
#include <array>
#include <cstdint>

namespace numchart {

struct CalendarDay {
  std::int32_t year, month, day;
};

struct NewYearEntry {
  std::int32_t chineseYear;
  CalendarDay first;
  CalendarDay last;
};

inline constexpr int NewYearEntryCount = 152;
const std::array<NewYearEntry, NewYearEntryCount>& NewYearTable();

}  // namespace numchart
