#pragma once
// The sign of the Chinese year in which a date falls.
#include <cstdint>
#include <optional>
#include <string>

#include "sheet/working.h"

namespace numchart {

// Sign text of a Chinese year: animal word, ",", year element, blank, fixed element.
std::string CycleSign(std::int32_t chineseYear);

// The ChineseSign line with its line start, or nothing after 10 February 2051.
// Records the new-year row and the cycles' rows in sign and element when given.
std::optional<std::string> ChineseSignLine(std::int32_t day, std::int32_t month, std::int32_t year,
                                           Steps* sign = nullptr, Steps* element = nullptr);

}  // namespace numchart
