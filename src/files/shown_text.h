#pragma once
// How a text that came from outside (a file name, a field, a line of a date
// list) appears in a message: never a byte that a terminal would act on, and
// never longer than a line.
#include <string>
#include <string_view>

namespace numchart {

inline constexpr std::size_t ShownTextLimit = 60;

// The text with control characters (C0, DEL and C1) and bytes that are not
// UTF-8 written as \xNN, one escape per byte (an escape character becomes
// \x1b); longer than 60 characters as shown, its first 60 and "...". An
// escape is never cut in two.
std::string ShownText(std::string_view raw);

}  // namespace numchart
