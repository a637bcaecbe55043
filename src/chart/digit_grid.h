#pragma once
// The digit grid: how often each digit occurs in the date and the karmic
// sum, drawn as repeated digits in a 3 by 3 grid with weighted sums, and the
// Saturn-cross line appended to the Sheet.
#include <cstdint>

#include "chart/canvas.h"

namespace numchart {

// Index d (1-9) counts digit d; index 10 d counts a "0" right after digit d.
extern std::int32_t DigitCounts[91];
// The counts of the date's own digits, index 1-9, taken by CountDateDigits.
extern std::int32_t DateDigitCounts[10];

void CountDigit(int byte, int previous);
void ClearDigitCounts();

// Clears the counts and counts from the cursor up to and including the next
// ">" (the date digits after the "<" marker).
void CountDateDigits();
// Adds the digits 1-9 of the karmic sum, from the cursor up to and including
// the next "#".
void AddKarmicSumDigits();

// Digit weight in the column and row sums.
std::int32_t DigitWeight(int digit);

// Draws the grid; appends the "|" line, then leaves the cursor after the
// first ">" of the Sheet.
void DrawDigitGrid(Canvas& canvas);

}  // namespace numchart
