#include "files/shown_text.h"

#include <cstdio>

#include "text/utf8.h"

namespace numchart {

namespace {

// The length of the well-formed UTF-8 sequence at the start of s, or 0.
std::size_t Utf8Length(std::string_view s) {
  char32_t unused;
  return DecodeUtf8(s, unused);
}

bool IsControl(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  // U+0080 to U+009F: the C1 controls, some of which terminals obey.
  return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

}  // namespace

std::string ShownText(std::string_view raw) {
  std::string shown;
  std::size_t characters = 0;
  while (!raw.empty()) {
    const std::size_t length = Utf8Length(raw);
    std::string piece;
    std::size_t width;
    if (length == 0 || IsControl(raw.substr(0, length))) {
      const std::size_t bytes = length == 0 ? 1 : length;
      for (std::size_t i = 0; i < bytes; ++i) {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(raw[i]));
        piece += escape;
      }
      width = 4 * bytes;
      raw.remove_prefix(bytes);
    } else {
      piece = raw.substr(0, length);
      width = 1;
      raw.remove_prefix(length);
    }
    if (characters + width > ShownTextLimit) return shown + "...";
    shown += piece;
    characters += width;
  }
  return shown;
}

}  // namespace numchart
