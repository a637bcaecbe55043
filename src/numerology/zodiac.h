#pragma once
// The western zodiac sign of the birth day, with its Chinese parallel and
// elements, as the Zodiac line.
#include <cstdint>
#include <optional>
#include <string>

#include "sheet/working.h"

namespace numchart {

// Appends the Zodiac line for BirthDay and BirthMonth, if they fall in a sign.
void WriteZodiacLine(Working* working = nullptr);

// The Zodiac line text (without CR LF) for a day and month, or nothing.
// Records the sign's row in sign and element when given.
std::optional<std::string> ZodiacLineText(std::int32_t day, std::int32_t month, Steps* sign = nullptr,
                                          Steps* element = nullptr);

}  // namespace numchart
