#pragma once
// The time of day at the top of the chart from Qt's locale: its long time
// format read into the pieces that WriteTimeOfDay (chart/time_format.h)
// writes, by the rule every platform shares.
#include <QLocale>
#include <QTime>
#include <string>

namespace numchart {

// Hours, minutes and seconds in ASCII digits in the locale's order and
// separators, with "AM"/"PM" (or the locale's own ASCII marker) where the
// locale uses a 12-hour clock. A format that cannot be written so falls back
// to "h:mm:ss AP" or "HH:mm:ss" by the locale's clock.
std::string TimeOfDayText(QTime time, const QLocale& locale);

}  // namespace numchart
