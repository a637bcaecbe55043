#pragma once
// The weekday of the birth date and its Weekday line with the weekday's planets.
#include <cstdint>
#include <optional>
#include <string>

#include "sheet/working.h"

namespace numchart {

// Appends the Weekday line for BirthDay, BirthMonth and BirthYear, if it has one.
void WriteWeekdayLine(Working* working = nullptr);

// The weekday number w (1 Monday .. 7 Sunday) by the day count from
// 31 December 2000; may fall outside 1..7 for impossible dates.
std::int32_t WeekdayNumber(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps = nullptr);
// The Weekday line text for w (without CR LF), or nothing when w is outside 1..7.
std::optional<std::string> WeekdayLineText(std::int32_t w, Steps* steps = nullptr);

}  // namespace numchart
