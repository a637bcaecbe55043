#include "chart/digit_grid.h"

#include <string>

#include "chart/background.h"
#include "chart/readings.h"
#include "chart/sheet_scan.h"
#include "numerology/reductions.h"
#include "sheet/sheet.h"

namespace numchart {

std::int32_t DigitCounts[91] = {};
std::int32_t DateDigitCounts[10] = {};

namespace {

// Every text of the chart font is this many pixels high.
constexpr int kCharHeight = 12;

bool IsNonZeroDigit(int b) { return b >= '1' && b <= '9'; }

int CellX(int d) { return 467 + 40 * ((d - 1) / 3); }
int CellY(int d) { return 262 - 32 * ((d - 1) % 3); }

struct CopyPlace {
  int x, y;
};

// Copy number k (from 1) of digit d: rows of five, each further row higher.
CopyPlace CopyAt(int d, std::int64_t k) {
  return {CellX(d) + 8 * static_cast<int>((k - 1) % 5), static_cast<int>(CellY(d) - 12 * ((k - 1) / 5))};
}

// Copies climb upwards; once one lies wholly above the image all later ones
// do too. Only a crafted Sheet gets there.
bool AboveImage(const CopyPlace& p) { return p.y <= -kCharHeight; }

void DrawCopies(Canvas& canvas, int d) {
  const std::string digit(1, static_cast<char>('0' + d));
  for (std::int64_t k = 1; k <= DigitCounts[d]; ++k) {
    const CopyPlace p = CopyAt(d, k);
    if (AboveImage(p)) break;
    if (k > DateDigitCounts[d]) canvas.SetFontColour(FontColour::Red);
    canvas.TextOut(p.x, p.y, digit);
  }
  canvas.SetFontColour(FontColour::Black);
  for (std::int64_t j = 1; j <= DigitCounts[10 * d]; ++j) {
    const CopyPlace p = CopyAt(d, DigitCounts[d] + j);
    if (AboveImage(p)) break;
    canvas.TextOut(p.x, p.y, "0");
  }
}

// Every copy of digit d added up.
std::int32_t SumOfCopies(int d) { return d * DigitCounts[d]; }

}  // namespace

void CountDigit(int byte, int previous) {
  if (IsNonZeroDigit(byte)) {
    ++DigitCounts[byte - '0'];
  } else if (byte == '0' && IsNonZeroDigit(previous)) {
    ++DigitCounts[10 * (previous - '0')];
  }
}

void ClearDigitCounts() {
  for (auto& c : DigitCounts) c = 0;
  for (auto& c : DateDigitCounts) c = 0;
}

void CountDateDigits() {
  ClearDigitCounts();
  int previous = 0;
  ReadThrough(">", [&](int b) {
    CountDigit(b, previous);
    previous = b;
  });
  for (int d = 1; d <= 9; ++d) DateDigitCounts[d] = DigitCounts[d];
}

void AddKarmicSumDigits() {
  // Zeros of the karmic sum never count: each is read as if after the ">"
  // that ended the date digits.
  ReadThrough("#", [](int b) { CountDigit(b, '>'); });
}

std::int32_t DigitWeight(int digit) {
  if (digit == 2 && DigitCounts[2] == 2) return 22;
  if (digit == 4 && DigitCounts[4] == 2) return 44;
  return SumOfCopies(digit);
}

void DrawDigitGrid(Canvas& canvas) {
  for (int d = 1; d <= 9; ++d) DrawCopies(canvas, d);

  auto w = DigitWeight;
  const std::int32_t columns[3] = {w(1) + w(2) + w(3), w(4) + w(5) + w(6), w(7) + w(8) + w(9)};
  const std::int32_t rows[3] = {w(3) + w(6) + w(9), w(2) + w(5) + w(8), w(1) + w(4) + w(7)};
  std::int64_t total = 0;
  for (int i = 0; i < 3; ++i) {
    canvas.TextOut(465 + 40 * i, 280, ReducedWithSource(columns[i]));
    total += ReduceDigit(columns[i]);
  }
  for (int i = 0; i < 3; ++i) {
    canvas.TextOut(595, 192 + 32 * i, ReducedWithSource(rows[i]));
    total += ReduceDigit(rows[i]);
  }
  canvas.TextOut(595, 168, ReducedWithSource(SumOfCopies(1) + SumOfCopies(5) + SumOfCopies(9)));
  canvas.TextOut(595, 280, ReducedWithSource(SumOfCopies(3) + SumOfCopies(5) + SumOfCopies(7)));
  canvas.TextOut(439, 280, std::to_string(total));

  // The Saturn cross: both diagonals, then the two middle lines of the grid.
  const std::int32_t diagonals = SumOfCopies(1) + SumOfCopies(3) + SumOfCopies(5) + SumOfCopies(7) + SumOfCopies(9);
  const std::int32_t middleRow = SumOfCopies(2) + SumOfCopies(5) + SumOfCopies(8);
  const std::int32_t middleColumn = SumOfCopies(4) + SumOfCopies(5) + SumOfCopies(6);
  SheetAppend("\r\n| " + std::to_string(diagonals) + "," + std::to_string(middleRow) + "," +
              std::to_string(middleColumn) + " ");

  SheetSeek(0);
  SkipPastOrStay('>');
}

}  // namespace numchart
