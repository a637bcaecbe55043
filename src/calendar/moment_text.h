#pragma once
// The moment a chart is drawn for, as the command line's --now and the
// module's `now` take it: "YYYY-MM-DD HH:MM:SS", a wall-clock reading.
#include <cstdint>
#include <optional>
#include <string_view>

namespace numchart {

struct LocalMoment {
  std::int32_t year, month, day;
  std::int32_t hours, minutes, seconds;
};

// Exactly four, two, two, two, two and two ASCII digits with '-', ' ' and
// ':' between them; a Gregorian day from the year 1 on and a time of day
// from 00:00:00 to 23:59:59. The reading is taken as written: no time zone
// is asked, so an hour that a daylight-saving change skips or repeats is
// still that hour on the chart.
std::optional<LocalMoment> ParseMoment(std::string_view text);

}  // namespace numchart
