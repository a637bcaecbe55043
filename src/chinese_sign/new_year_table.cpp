/*
 * Expands a packed list of new-year days into entries with a first and a last day, once, on the
 * first call. Only the first days are stored: each last day is taken from the entry that follows,
 * so neighbouring entries meet without a gap or an overlap. The two ends of the table are set by
 * hand.
 */
#include "chinese_sign/new_year_table.h"

#include "calendar/gregorian.h"

namespace numchart {

namespace {

constexpr std::int32_t kFirstYear = 1900;
// One less than NewYearEntryCount, because the table also holds the year that was running on 1
// January 1900.
constexpr std::int32_t kYears = 151;  // Chinese years 1900 to 2050

// New-year day (month * 100 + day) of each Chinese year from 1900 on.
constexpr std::array<std::int16_t, kYears> kNewYearDays = {
    131, 219, 208, 129, 216, 204, 125, 213, 202, 122,  // 1900
    210, 130, 218, 206, 126, 214, 203, 123, 211, 201,  // 1910
    220, 208, 128, 216, 205, 124, 213, 202, 123, 210,  // 1920
    130, 217, 206, 126, 214, 204, 124, 211, 131, 219,  // 1930
    208, 127, 215, 205, 125, 213, 202, 122, 210, 129,  // 1940
    217, 206, 127, 214, 203, 124, 212, 131, 218, 208,  // 1950
    128, 215, 205, 125, 213, 202, 121, 209, 130, 217,  // 1960
    206, 127, 215, 203, 123, 211, 131, 218, 207, 128,  // 1970
    216, 205, 125, 213, 202, 220, 209, 129, 217, 206,  // 1980
    127, 215, 204, 123, 210, 131, 219, 207, 128, 216,  // 1990
    205, 124, 212, 201, 122, 209, 129, 218, 207, 126,  // 2000
    214, 203, 123, 210, 131, 219, 208, 128, 216, 205,  // 2010
    125, 212, 201, 122, 210, 129, 217, 206, 126, 213,  // 2020
    203, 123, 211, 131, 219, 208, 128, 215, 204, 124,  // 2030
    212, 201, 122, 210, 130, 217, 206, 126, 214, 202,  // 2040
    123,                                               // 2050
};

// Steps back over month and year ends: 1 February 2003 gives 31 January 2003, and 1 January gives
// 31 December of the year before.
CalendarDay DayBefore(CalendarDay d) {
  if (d.day > 1) return {d.year, d.month, d.day - 1};
  if (d.month > 1) return {d.year, d.month - 1, DaysInMonth(d.year, d.month - 1)};
  return {d.year - 1, 12, 31};
}

std::array<NewYearEntry, NewYearEntryCount> BuildTable() {
  std::array<NewYearEntry, NewYearEntryCount> table{};
  table[0] = {kFirstYear - 1, {kFirstYear, 1, 1}, {}};
  for (std::int32_t i = 0; i < kYears; ++i) {
    const std::int32_t md = kNewYearDays[static_cast<std::size_t>(i)];
    // Shifted by one past the hand-made entry 0. The first value, 131, splits into month 1 and day
    // 31, so entry 1 starts on 31 January 1900.
    table[static_cast<std::size_t>(i + 1)] = {kFirstYear + i, {kFirstYear + i, md / 100, md % 100}, {}};
  }
  // Runs only after all first days are filled in, and stops one short because the last entry has
  // no successor.
  for (std::size_t i = 0; i + 1 < table.size(); ++i) table[i].last = DayBefore(table[i + 1].first);
  table.back().last = {2051, 2, 10};
  return table;
}

}  // namespace

const std::array<NewYearEntry, NewYearEntryCount>& NewYearTable() {
  static const std::array<NewYearEntry, NewYearEntryCount> table = BuildTable();
  return table;
}

}  // namespace numchart
