#pragma once
// The blanks that people's typing and pasting put between words: the
// blank, the tab, the line ends and the no-break spaces that word
// processors put into "29. 12. 1975" and between a first name and a surname.
#include <cstddef>
#include <string_view>

namespace numchart {

bool IsBlank(char32_t c);

// The bytes of the one blank (UTF-8) at the start of text, or 0.
std::size_t BlankAt(std::string_view text);

// text without the blanks at either end.
std::string_view TrimBlanks(std::string_view text);

}  // namespace numchart
