/*
 * Tests a date against the span's two end months only, so a whole month between them would not
 * match.
 */
#include "calendar/month_day_span.h"

namespace numchart {

bool InMonthDaySpan(std::int32_t day, std::int32_t month, const MonthDaySpan& span) {
  if (span.fromMonth == span.toMonth) return month == span.fromMonth && day >= span.fromDay && day <= span.toDay;
  return (month == span.fromMonth && day >= span.fromDay) || (month == span.toMonth && day <= span.toDay);
}

}  // namespace numchart
