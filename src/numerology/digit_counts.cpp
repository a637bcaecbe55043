/*
 * Counts the digits of two Sheet lines into global tables and adds them up for the grid.
 * CountSheetDigits runs the passes in order: the date pass clears the tables and keeps a copy of
 * its own counts, then the karmic sum pass adds to DigitCounts. The sums read whatever the last
 * count left there.
 */
#include "numerology/digit_counts.h"

#include <vector>

#include "sheet/sheet.h"
#include "sheet/sheet_markers.h"
#include "sheet/sheet_scan.h"

namespace numchart {

std::int32_t DigitCounts[91] = {};
std::int32_t DateDigitCounts[10] = {};

namespace {

bool IsNonZeroDigit(int b) { return b >= '1' && b <= '9'; }

}  // namespace

void CountDigit(int byte, int previous) {
  if (IsNonZeroDigit(byte)) {
    ++DigitCounts[byte - '0'];
  } else if (byte == '0' && IsNonZeroDigit(previous)) {
    // In 2005 the first 0 goes to index 20; the second follows a 0, not a digit 1-9, and is not
    // counted.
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
  ReadThrough(std::string_view(&SheetMarker::DateDigitsAndSum, 1), [&](int b) {
    CountDigit(b, previous);
    previous = b;
  });
  // Taken now, because AddKarmicSumDigits goes on adding to DigitCounts.
  for (int d = 1; d <= 9; ++d) DateDigitCounts[d] = DigitCounts[d];
}

void AddKarmicSumDigits() {
  // Zeros of the karmic sum never count: each is read as if after the
  // marker that ended the date digits.
  ReadThrough(std::string_view(&SheetFieldEnd, 1), [](int b) { CountDigit(b, SheetMarker::DateDigitsAndSum); });
}

void CountSheetDigits() {
  SheetSeek(0);
  if (SkipPastOrStay(SheetMarker::DateDigits)) {
    CountDateDigits();
  } else {
    // Without this, counts from an earlier Sheet would remain and the karmic sum digits would be
    // added to them.
    ClearDigitCounts();
  }
  if (SkipPastOrStay(SheetMarker::KarmicSumDigits)) AddKarmicSumDigits();
}

std::int32_t SumOfCopies(int digit) { return digit * DigitCounts[digit]; }

std::int32_t DigitWeight(int digit) {
  // Two 2s weigh 22 rather than 4; one 2 or three 2s stay at 2 and 6.
  if (digit == 2 && DigitCounts[2] == 2) return 22;
  if (digit == 4 && DigitCounts[4] == 2) return 44;
  return SumOfCopies(digit);
}

namespace {

// A weight that is no product (22 for two 2s) gets a step of its own before
// the sum, which then adds it as it stands.
template <typename Value>
std::int32_t SumOf(std::initializer_list<int> digits, Steps* steps, const char* name, Value value) {
  std::int32_t sum = 0;
  std::vector<Term> terms;
  for (int d : digits) {
    const std::int32_t v = value(d);
    sum += v;
    if (steps == nullptr) continue;
    const Term copies{.value = DigitCounts[d], .digit = d};
    // A plain product is recorded as copies of its digit. Two 4s weighed as 44 differ from 4 * 2 =
    // 8 and take the other branch.
    if (v == d * DigitCounts[d]) {
      terms.push_back(copies);
    } else {
      steps->push_back({.operation = Operation::Weight, .terms = {copies}, .result = v, .row = d});
      terms.push_back(Plain(v));
    }
  }
  Record(steps, [&] { return SumStep(terms, sum, name); });
  return sum;
}

}  // namespace

std::int32_t SumOfCopies(std::initializer_list<int> digits, Steps* steps, const char* name) {
  return SumOf(digits, steps, name, [](int d) { return SumOfCopies(d); });
}

std::int32_t SumOfWeights(std::initializer_list<int> digits, Steps* steps, const char* name) {
  return SumOf(digits, steps, name, DigitWeight);
}

}  // namespace numchart
