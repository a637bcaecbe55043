#pragma once
// Small helpers the calculators share for reading the head of the Sheet and
// appending their tagged lines.
#include <cstdint>
#include <string>
#include <string_view>

namespace numchart {

// Appends the line start and the line text (marker and payload) at the end.
void AppendSheetLine(std::string_view text);

// The digit characters of the date section (up to the first field end), in order.
std::string DateSectionDigits();

// Reads the number right after the first occurrence of marker; 0 when the
// marker is missing. Leaves the cursor after the number.
std::int32_t ReadNumberAfter(char marker);

}  // namespace numchart
