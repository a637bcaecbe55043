#pragma once
// Spans of days in the year, such as a zodiac sign's or a tree's, given by
// their first and last month and day and crossing at most one month end.
#include <cstdint>

namespace numchart {

struct MonthDaySpan {
  std::int32_t fromMonth, fromDay, toMonth, toDay;
};

// Within one month: from the first day to the last. Over a month end: on or
// after the first day of the first month, or on or before the last day of
// the second. A day beyond its month's length is not refused.
bool InMonthDaySpan(std::int32_t day, std::int32_t month, const MonthDaySpan& span);

}  // namespace numchart
