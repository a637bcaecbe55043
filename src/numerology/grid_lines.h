#pragma once
// The two lines that end a Sheet and feed the digit grid: the karmic sum's
// digits, and the Saturn cross counted from the date and those digits.
#include "sheet/working.h"

namespace numchart {

// Appends the KarmicSumDigits line: the DateNumber line's number and the one
// in its parentheses, run together. Nothing when there is no DateNumber line.
// Leaves the cursor at 0.
void WriteKarmicSumDigitsLine();

// Counts the digits (CountSheetDigits) and appends the SaturnCross line:
// both diagonals, the middle row and the middle column of the grid, in plain
// multiples. The only line without a field end; it ends in a blank.
void WriteSaturnCrossLine(Working* working = nullptr);

// Both, in this order: the last two lines of a run's Sheet.
void WriteGridLines(Working* working = nullptr);

}  // namespace numchart
