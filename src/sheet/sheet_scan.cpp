/*
 * Searches forward with the shared cursor and restores it on failure, where SheetSkipPast alone
 * would leave it at the end.
 */
#include "sheet/sheet_scan.h"

#include "sheet/sheet.h"

namespace numchart {

bool SkipPastOrStay(char marker) {
  const auto start = SheetPos;
  if (SheetSkipPast(marker)) return true;
  SheetSeek(start);
  return false;
}

bool SkipPastLineMarkerOrStay(char marker) {
  const auto start = SheetPos;
  int before2 = 0, before1 = 0;
  while (!SheetAtEnd()) {
    const int b = SheetReadChar();
    // CR LF must be read in this search; one before its start does not count.
    if (b == static_cast<unsigned char>(marker) && before2 == '\r' && before1 == '\n') return true;
    before2 = before1;
    before1 = b;
  }
  SheetSeek(start);
  return false;
}

}  // namespace numchart
