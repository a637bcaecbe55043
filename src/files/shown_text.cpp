/*
 * Turns raw bytes into message text one decoded character at a time, building each piece whole
 * before deciding whether it fits.
 */
#include "files/shown_text.h"

#include <cstdio>

#include "text/utf8.h"

namespace numchart {

namespace {

// The C0 controls, DEL and the C1 controls, some of which terminals obey.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

std::string ShownText(std::string_view raw) {
  std::string shown;
  std::size_t characters = 0;
  while (!raw.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(raw, c);
    std::string piece;
    std::size_t width;
    if (length == 0 || IsControl(c)) {
      const std::size_t bytes = length == 0 ? 1 : length;
      for (std::size_t i = 0; i < bytes; ++i) {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(raw[i]));
        piece += escape;
      }
      // Each escape shows as four characters: U+0085 is the bytes C2 85, written \xc2\x85, width
      // 8.
      width = 4 * bytes;
      raw.remove_prefix(bytes);
    } else {
      piece = raw.substr(0, length);
      width = 1;
      raw.remove_prefix(length);
    }
    // Tested before appending, so after 58 characters an escape would reach 62 and is left out
    // whole; the dots come on top of the limit.
    if (characters + width > ShownTextLimit) return shown + "...";
    shown += piece;
    characters += width;
  }
  return shown;
}

}  // namespace numchart
