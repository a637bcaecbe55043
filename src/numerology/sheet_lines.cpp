/*
 * Appends lines to the shared Sheet and reads values back from its start, moving the one cursor
 * that all Sheet readers use.
 */
#include "numerology/sheet_lines.h"

#include "sheet/sheet.h"
#include "sheet/sheet_markers.h"

namespace numchart {

void AppendSheetLine(std::string_view text) {
  SheetSeekEnd();
  SheetAppend(SheetLineStart);
  SheetAppend(text);
}

std::string DateSectionDigits() {
  std::string digits;
  SheetSeek(0);
  while (!SheetAtEnd()) {
    const int c = SheetReadChar();
    if (c == SheetFieldEnd) break;
    // Separators drop out, so 1.2.1990 gives "121990" and the day and month boundaries are lost.
    if (c >= '0' && c <= '9') digits.push_back(static_cast<char>(c));
  }
  return digits;
}

std::int32_t ReadNumberAfter(char marker) {
  SheetSeek(0);
  if (!SheetSkipPast(marker)) return 0;
  return SheetReadNumber();
}

}  // namespace numchart
