/*
 * Turns the digit counters into the texts and working of a 3 by 3 grid, and draws them.
 * ReadDigitGrid copies the counters into cells, then forms the column, row and diagonal sums and a
 * total from them. ShownCell and DrawDigitGrid walk a cell through the same visitor, so text and
 * picture break off at the same place. The counters are shared state and must be filled before the
 * read; drawing needs the readings alone.
 */
#include "chart/digit_grid.h"

#include <initializer_list>
#include <string>
#include <vector>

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
  // The loop counter is 64-bit, so stepping past the largest 32-bit count cannot overflow.
  for (std::int64_t k = 1; k <= cell.copies; ++k) {
    const CopyPoint p = GridCopyAt(digit, k);
    if (AboveImage(p)) break;
    visit(p, static_cast<char>('0' + digit), k);
  }
  // Zeros take the places right after the copies: with 3 copies the first zero asks for place 4.
  // They are visited with k 0, a number no copy has.
  for (std::int64_t j = 1; j <= cell.zeros; ++j) {
    const CopyPoint p = GridCopyAt(digit, cell.copies + j);
    if (AboveImage(p)) break;
    visit(p, '0', std::int64_t{0});
  }
}

// How often the digit came from the date and from the karmic sum, and the
// zeros after it.
void RecordCellSteps(int digit, const GridCell& cell, Steps& steps) {
  // With 3 copies, 2 of them from the date, and 1 zero, the counts recorded are 2 and 1, their sum
  // 3, the zero's 1, and then 3 and 1 as the written terms.
  const std::int32_t fromSum = cell.copies - cell.dateCopies;
  const auto count = [&](int where, std::int32_t n) {
    return Step{.operation = Operation::Count, .result = n, .of = digit, .where = where};
  };
  steps.push_back(count(0, cell.dateCopies));
  steps.push_back(count(1, fromSum));
  steps.push_back(SumStep({Plain(cell.dateCopies), Plain(fromSum)}, cell.copies));
  if (cell.zeros > 0) steps.push_back(count(2, cell.zeros));
  // What the cell writes: the copies, then the zeros.
  Step written = count(3, cell.copies);
  written.terms = {Plain(cell.copies), Plain(cell.zeros)};
  steps.push_back(written);
  std::vector<std::int64_t> shown = {cell.copies};
  if (cell.zeros > 0) shown.push_back(cell.zeros);
  // The text can hold fewer characters than the counts beside it, since ShownCell stops at the
  // image's edge.
  steps.push_back(ShowsStep(ShownCell(digit, cell), shown));
}

// The total's working: the steps of every sum it adds, without their shown texts.
void AppendSumSteps(Steps& to, const Steps& from) {
  for (const Step& step : from) {
    if (step.operation != Operation::Shows) to.push_back(step);
  }
}

}  // namespace

DigitGridReadings ReadDigitGrid(DigitGridSteps* steps) {
  DigitGridReadings grid;
  for (int d = 1; d <= 9; ++d) {
    // The zeros that follow digit d are counted at index 10 * d, so the cell for 3 reads
    // DigitCounts[30].
    grid.cells[d] = {DigitCounts[d], DateDigitCounts[d], DigitCounts[10 * d]};
    // A cell that shows nothing has no working.
    if (steps != nullptr && grid.cells[d].copies + grid.cells[d].zeros > 0)
      RecordCellSteps(d, grid.cells[d], steps->cells[d]);
  }

  // Picks one sum's steps through a pointer to member, or null when no working is wanted, so
  // columns and rows share the code.
  const auto into = [&](Steps(DigitGridSteps::*sums)[3], int i) {
    return steps != nullptr ? &(steps->*sums)[i] : nullptr;
  };
  const auto column = [&](int i, std::initializer_list<int> digits) {
    return SumOfWeights(digits, into(&DigitGridSteps::columnSums, i), "váhy");
  };
  const auto row = [&](int i, std::initializer_list<int> digits) {
    return SumOfWeights(digits, into(&DigitGridSteps::rowSums, i), "váhy");
  };
  const std::int32_t columns[3] = {column(0, {1, 2, 3}), column(1, {4, 5, 6}), column(2, {7, 8, 9})};
  const std::int32_t rows[3] = {row(0, {3, 6, 9}), row(1, {2, 5, 8}), row(2, {1, 4, 7})};
  std::int64_t total = 0;
  std::vector<Term> totalTerms;
  Steps* const totalSteps = steps != nullptr ? &steps->total : nullptr;
  const auto addToTotal = [&](std::int32_t sum, const Steps* sumSteps) {
    // Each sum enters the total as its reduced digit, and the total itself is not reduced again:
    // 3, 5, 1, 2, 9 and 4 give 24.
    const std::int32_t digit = ReduceDigit(sum);
    if (totalSteps != nullptr) {
      AppendSumSteps(*totalSteps, *sumSteps);
      totalTerms.push_back(Plain(digit));
    }
    total += digit;
  };
  for (int i = 0; i < 3; ++i) {
    grid.columnSums[i] = ReducedWithSource(columns[i], into(&DigitGridSteps::columnSums, i));
    // Comes after ReducedWithSource, which is given the same steps; copied earlier, the total's
    // working would miss what that call records.
    addToTotal(columns[i], into(&DigitGridSteps::columnSums, i));
  }
  for (int i = 0; i < 3; ++i) {
    grid.rowSums[i] = ReducedWithSource(rows[i], into(&DigitGridSteps::rowSums, i));
    addToTotal(rows[i], into(&DigitGridSteps::rowSums, i));
  }
  Steps* const rising = steps != nullptr ? &steps->risingDiagonal : nullptr;
  Steps* const falling = steps != nullptr ? &steps->fallingDiagonal : nullptr;
  // The inner sum is evaluated first, so its steps precede the reduction's in the shared list. The
  // diagonals stay out of the total.
  grid.risingDiagonal = ReducedWithSource(SumOfCopies({1, 5, 9}, rising, "uhlopriečka 1,5,9"), rising);
  grid.fallingDiagonal = ReducedWithSource(SumOfCopies({3, 5, 7}, falling, "uhlopriečka 3,5,7"), falling);
  grid.total = std::to_string(total);
  Record(totalSteps, [&] { return SumStep(totalTerms, total, "stĺpce a riadky"); });
  Record(totalSteps, [&] { return ShowsStep(grid.total, {total}); });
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
      // With 2 of 3 copies from the date, k 1 and 2 keep the colour already set and k 3 turns red.
      // The first cell therefore relies on the caller having set black.
      if (c != '0' && k > cell.dateCopies) canvas.SetFontColour(FontColour::Red);
      canvas.TextOut(p.x, static_cast<int>(p.y), std::string_view(&c, 1));
    });
    // Zeros cut off by the image never reach the visitor, so black is restored here; otherwise a
    // red copy would colour the next cell or the sums.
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
