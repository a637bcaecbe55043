/*
 * Recognises blanks by decoding one UTF-8 character at a time, and trims them from both ends of a
 * view without copying the text.
 */
#include "text/blanks.h"

#include <algorithm>

#include "text/utf8.h"

namespace numchart {

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0 || c == 0x202F; }

std::size_t BlankAt(std::string_view text) {
  char32_t c = 0;
  const std::size_t length = DecodeUtf8(text, c);
  return length > 0 && IsBlank(c) ? length : 0;
}

std::string_view TrimBlanks(std::string_view text) {
  for (std::size_t n = BlankAt(text); n > 0; n = BlankAt(text)) text.remove_prefix(n);
  // From the end: the last character that is no blank, by decoding forward.
  std::size_t end = 0;
  // Scanning bytes backwards would not do: 0xA0 also ends other characters, such as "à" (C3 A0).
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t blank = BlankAt(text.substr(at));
    char32_t c = 0;
    // Malformed bytes advance by one and count as non-blank, so the loop ends.
    const std::size_t length = blank > 0 ? blank : std::max<std::size_t>(DecodeUtf8(text.substr(at), c), 1);
    at += length;
    if (blank == 0) end = at;
  }
  return text.substr(0, end);
}

}  // namespace numchart
