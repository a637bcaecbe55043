#include "text/blanks.h"

#include "text/utf8.h"

namespace numchart {

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0 || c == 0x202F; }

std::size_t BlankAt(std::string_view text) {
  char32_t c = 0;
  const std::size_t length = DecodeUtf8(text, c);
  return length > 0 && IsBlank(c) ? length : 0;
}

}  // namespace numchart
