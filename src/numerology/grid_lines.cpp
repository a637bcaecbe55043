#include "numerology/grid_lines.h"

#include <string>

#include "numerology/digit_counts.h"
#include "sheet/sheet.h"
#include "sheet/sheet_markers.h"
#include "sheet/sheet_scan.h"

namespace numchart {

void WriteKarmicSumDigitsLine() {
  SheetSeek(0);
  if (!SkipPastOrStay(SheetMarker::DateNumber)) return;
  std::string digits = std::to_string(SheetReadNumber());
  if (SheetReadChar() != SheetFieldEnd) digits += std::to_string(SheetReadNumber());
  SheetSeek(0);
  SheetAppend(std::string(SheetLineStart) + SheetMarker::KarmicSumDigits + digits + " " + SheetFieldEnd);
}

void WriteSaturnCrossLine() {
  CountSheetDigits();
  const std::int32_t diagonals = SumOfCopies(1) + SumOfCopies(3) + SumOfCopies(5) + SumOfCopies(7) + SumOfCopies(9);
  const std::int32_t middleRow = SumOfCopies(2) + SumOfCopies(5) + SumOfCopies(8);
  const std::int32_t middleColumn = SumOfCopies(4) + SumOfCopies(5) + SumOfCopies(6);
  SheetAppend(std::string(SheetLineStart) + SheetMarker::SaturnCross + " " + std::to_string(diagonals) + "," +
              std::to_string(middleRow) + "," + std::to_string(middleColumn) + " ");
}

void WriteGridLines() {
  WriteKarmicSumDigitsLine();
  WriteSaturnCrossLine();
}

}  // namespace numchart
