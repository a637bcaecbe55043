#pragma once
// The time of day at the top of the chart: the locale's long time format
// without its time zone, in ASCII that the chart font has, and short enough
// to stay clear of the pyramid (kTimeOfDayMaxLength).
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
