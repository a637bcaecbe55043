#pragma once
// Chart texts as XML character data. A text is UTF-8 as the renderer drew
// it; what XML cannot hold (malformed UTF-8, control characters other than
// tab and line ends) becomes U+FFFD, so the document always parses.
#include <string>
#include <string_view>

namespace numchart {

// Appends text with &, <, >, " and ' escaped.
void AppendXmlText(std::string& out, std::string_view text);

// How many characters text shows: each character, or each byte that starts
// no well-formed one, counts once.
int CharacterCount(std::string_view text);

}  // namespace numchart
