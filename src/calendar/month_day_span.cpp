#include "calendar/month_day_span.h"

namespace numchart {

bool InMonthDaySpan(std::int32_t day, std::int32_t month, const MonthDaySpan& span) {
  if (span.fromMonth == span.toMonth) return month == span.fromMonth && day >= span.fromDay && day <= span.toDay;
  return (month == span.fromMonth && day >= span.fromDay) || (month == span.toMonth && day <= span.toDay);
}

std::string SpanLookUpStep(const char* table, std::int32_t day, std::int32_t month, const MonthDaySpan& span) {
  const auto dayOf = [](std::int32_t d, std::int32_t m) { return std::to_string(d) + "." + std::to_string(m) + "."; };
  return std::string(table) + ", " + dayOf(span.fromDay, span.fromMonth) + " az " + dayOf(span.toDay, span.toMonth) +
         ": " + dayOf(day, month);
}

}  // namespace numchart
