/*
 * Walks UTF-8 text from the front, one DecodeUtf8 step at a time, to escape it or to count it. A
 * decoded length of 0 makes both loops step over a single byte, so they always move forward and
 * agree on what is one character.
 */
#include "chart/xml_text.h"

#include <cstddef>

#include "text/utf8.h"

namespace numchart {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsXmlChar(char32_t c) {
  return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

}  // namespace

void AppendXmlText(std::string& out, std::string_view text) {
  while (!text.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(text, c);
    if (length == 0 || !IsXmlChar(c)) {
      out += kReplacement;
      // A malformed byte is dropped alone, a well-formed but forbidden character whole, so the
      // three bytes of U+FFFE give one replacement.
      text.remove_prefix(length == 0 ? 1 : length);
      continue;
    }
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += text.substr(0, length);
    }
    text.remove_prefix(length);
  }
}

int CharacterCount(std::string_view text) {
  int count = 0;
  while (!text.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(text, c);
    text.remove_prefix(length == 0 ? 1 : length);
    ++count;
  }
  return count;
}

}  // namespace numchart
