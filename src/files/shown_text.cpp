#include "files/shown_text.h"

#include <cstdio>

namespace numchart {

namespace {

// The length of the well-formed UTF-8 sequence at the start of s, or 0.
std::size_t Utf8Length(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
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
