#pragma once
// A look-up in a table of spans of days (the zodiac's, the trees'), as its
// step records it: the day looked up and the span found.
#include <cstdint>

#include "calendar/month_day_span.h"
#include "sheet/working.h"

namespace numchart {

inline void SpanOfStep(Step& step, std::int32_t day, std::int32_t month, const MonthDaySpan& span) {
  step.on[0] = day, step.on[1] = month;
  step.from[0] = span.fromDay, step.from[1] = span.fromMonth;
  step.to[0] = span.toDay, step.to[1] = span.toMonth;
}

}  // namespace numchart
