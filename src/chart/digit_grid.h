#pragma once
// The digit grid: how often each digit occurs in the date and the karmic
// sum, shown as repeated digits in a 3 by 3 grid with weighted sums.
#include <cstdint>
#include <string>

#include "chart/canvas.h"
#include "sheet/working.h"

namespace numchart {

struct GridCell {
  std::int32_t copies = 0;      // of the digit, from the date and the karmic sum
  std::int32_t dateCopies = 0;  // of those, from the date itself
  std::int32_t zeros = 0;       // zeros that followed the digit in the date
};

struct DigitGridReadings {
  GridCell cells[10];          // index 1-9
  std::string columnSums[3];   // left, middle, right
  std::string rowSums[3];      // top, middle, bottom
  std::string risingDiagonal;  // 1, 5, 9
  std::string fallingDiagonal; // 3, 5, 7
  std::string total;           // of the column and row sums, in the circle
};

// The working of each cell and sum, under the same names.
struct DigitGridSteps {
  Steps cells[10];
  Steps columnSums[3];
  Steps rowSums[3];
  Steps risingDiagonal;
  Steps fallingDiagonal;
  Steps total;
};

// From DigitCounts and DateDigitCounts as the counting passes left them;
// records the working in steps when given.
DigitGridReadings ReadDigitGrid(DigitGridSteps* steps = nullptr);

// The copies and zeros a cell shows, in order: those above the image are
// not drawn.
std::string ShownCell(int digit, const GridCell& cell);

// Copies from the date in black, the karmic sum's in red, zeros black;
// leaves the colour black.
void DrawDigitGrid(Canvas& canvas, const DigitGridReadings& grid);

}  // namespace numchart
