#include "chart/digit_grid.h"

#include "chart/chart_layout.h"
#include "chart/readings.h"
#include "numerology/digit_counts.h"
#include "numerology/reductions.h"

namespace numchart {

namespace {

// Visits every copy, then every zero, of a cell that lies on the image:
// visit(place, digit character, copy number k).
template <typename Visit>
void ForEachShownCopy(int digit, const GridCell& cell, Visit visit) {
  for (std::int64_t k = 1; k <= cell.copies; ++k) {
    const CopyPoint p = GridCopyAt(digit, k);
    if (AboveImage(p)) break;
    visit(p, static_cast<char>('0' + digit), k);
  }
  for (std::int64_t j = 1; j <= cell.zeros; ++j) {
    const CopyPoint p = GridCopyAt(digit, cell.copies + j);
    if (AboveImage(p)) break;
    visit(p, '0', std::int64_t{0});
  }
}

}  // namespace

DigitGridReadings ReadDigitGrid() {
  DigitGridReadings grid;
  for (int d = 1; d <= 9; ++d) grid.cells[d] = {DigitCounts[d], DateDigitCounts[d], DigitCounts[10 * d]};

  auto weight = DigitWeight;
  const std::int32_t columns[3] = {weight(1) + weight(2) + weight(3), weight(4) + weight(5) + weight(6),
                                   weight(7) + weight(8) + weight(9)};
  const std::int32_t rows[3] = {weight(3) + weight(6) + weight(9), weight(2) + weight(5) + weight(8),
                                weight(1) + weight(4) + weight(7)};
  std::int64_t total = 0;
  for (int i = 0; i < 3; ++i) {
    grid.columnSums[i] = ReducedWithSource(columns[i]);
    total += ReduceDigit(columns[i]);
  }
  for (int i = 0; i < 3; ++i) {
    grid.rowSums[i] = ReducedWithSource(rows[i]);
    total += ReduceDigit(rows[i]);
  }
  grid.risingDiagonal = ReducedWithSource(SumOfCopies(1) + SumOfCopies(5) + SumOfCopies(9));
  grid.fallingDiagonal = ReducedWithSource(SumOfCopies(3) + SumOfCopies(5) + SumOfCopies(7));
  grid.total = std::to_string(total);
  return grid;
}

std::string ShownCell(int digit, const GridCell& cell) {
  std::string shown;
  ForEachShownCopy(digit, cell, [&](const CopyPoint&, char c, std::int64_t) { shown.push_back(c); });
  return shown;
}

void DrawDigitGrid(Canvas& canvas, const DigitGridReadings& grid) {
  for (int d = 1; d <= 9; ++d) {
    const GridCell& cell = grid.cells[d];
    bool zerosStarted = false;
    ForEachShownCopy(d, cell, [&](const CopyPoint& p, char c, std::int64_t k) {
      if (c == '0' && !zerosStarted) {
        canvas.SetFontColour(FontColour::Black);
        zerosStarted = true;
      }
      if (c != '0' && k > cell.dateCopies) canvas.SetFontColour(FontColour::Red);
      canvas.TextOut(p.x, static_cast<int>(p.y), std::string_view(&c, 1));
    });
    if (!zerosStarted) canvas.SetFontColour(FontColour::Black);
  }
  for (int i = 0; i < 3; ++i) {
    const Point p = GridColumnSumAt(i);
    canvas.TextOut(p.x, p.y, grid.columnSums[i]);
  }
  for (int i = 0; i < 3; ++i) {
    const Point p = GridRowSumAt(i);
    canvas.TextOut(p.x, p.y, grid.rowSums[i]);
  }
  const Point rising = GridRisingDiagonalAt(), falling = GridFallingDiagonalAt(), total = GridTotalAt();
  canvas.TextOut(rising.x, rising.y, grid.risingDiagonal);
  canvas.TextOut(falling.x, falling.y, grid.fallingDiagonal);
  canvas.TextOut(total.x, total.y, grid.total);
}

}  // namespace numchart
