#pragma once
// Reading UTF-8 one character at a time, strictly: whatever is not
// well-formed UTF-8 is reported as such, never guessed at.
#include <cstddef>
#include <string_view>

namespace numchart {

// The length of the well-formed UTF-8 sequence at the start of s, and the
// character it encodes in c; 0 (c untouched) when s is empty or starts with
// no such sequence: a stray continuation byte, an overlong form, a surrogate,
// a character above U+10FFFF or a sequence cut short.
std::size_t DecodeUtf8(std::string_view s, char32_t& c);

}  // namespace numchart
