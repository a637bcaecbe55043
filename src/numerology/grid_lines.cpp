/*
 * Appends the karmic sum's digits and then the sums over the digit grid. The order matters:
 * WriteSaturnCrossLine counts digits from the Sheet, and the karmic ones are found there once
 * their line is written.
 */
#include "numerology/grid_lines.h"

#include <string>

#include "numerology/digit_counts.h"
#include "sheet/sheet.h"
#include "sheet/sheet_markers.h"
#include "sheet/sheet_scan.h"
#include "sheet/working.h"

namespace numchart {

void WriteKarmicSumDigitsLine() {
  SheetSeek(0);
  if (!SkipPastOrStay(SheetMarker::DateNumber)) return;
  std::string digits = std::to_string(SheetReadNumber());
  // 8(35) gives 835; a field end right after the first number means there are no parentheses to
  // read.
  if (SheetReadChar() != SheetFieldEnd) digits += std::to_string(SheetReadNumber());
  SheetSeek(0);
  SheetAppend(std::string(SheetLineStart) + SheetMarker::KarmicSumDigits + digits + " " + SheetFieldEnd);
}

void WriteSaturnCrossLine(Working* working) {
  CountSheetDigits();
  Steps* steps = StepsOf(working, Reading::SaturnCross);
  // Digit 5 is in all three lists: two 5s add 10 to each sum, and once, not twice, to the
  // diagonals.
  const std::int32_t diagonals = SumOfCopies({1, 3, 5, 7, 9}, steps, "uhlopriečky");
  const std::int32_t middleRow = SumOfCopies({2, 5, 8}, steps, "stredný riadok");
  const std::int32_t middleColumn = SumOfCopies({4, 5, 6}, steps, "stredný stĺpec");
  SheetAppend(std::string(SheetLineStart) + SheetMarker::SaturnCross + " " + std::to_string(diagonals) + "," +
              std::to_string(middleRow) + "," + std::to_string(middleColumn) + " ");
}

void WriteGridLines(Working* working) {
  WriteKarmicSumDigitsLine();
  WriteSaturnCrossLine(working);
}

}  // namespace numchart
