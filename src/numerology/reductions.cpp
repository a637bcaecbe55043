/*
 * Shrinks numbers by repeated digit additions until each reduction's own stopping rule holds. Two
 * kinds of addition feed them, splitting off only the last digit or splitting thousands, hundreds,
 * tens and units, and both record their split through the steps passed down.
 */
#include "numerology/reductions.h"

#include <vector>

namespace numchart {

namespace {

Step SplitStep(std::int32_t of, std::vector<Term> parts, std::int32_t sum) {
  return {.operation = Operation::Split, .terms = std::move(parts), .result = sum, .of = of};
}

// One addition of the tens and the last digit.
std::int32_t AddLastDigit(std::int32_t n, Steps* steps) {
  const std::int32_t sum = n / 10 + n % 10;
  Record(steps, [&] { return SplitStep(n, {Plain(n / 10), Plain(n % 10)}, sum); });
  return sum;
}

}  // namespace

std::int32_t GroupSum(std::int32_t n, Steps* steps) {
  // The thousands stay whole: 12345 gives 12 + 3 + 4 + 5 = 24.
  const std::int32_t parts[] = {n / 1000, (n % 1000) / 100, (n % 100) / 10, n % 10};
  const std::int32_t sum = parts[0] + parts[1] + parts[2] + parts[3];
  Record(steps, [&] {
    return SplitStep(n, {Plain(parts[0]), Plain(parts[1]), Plain(parts[2]), Plain(parts[3])}, sum);
  });
  return sum;
}

std::int32_t ReduceDigit(std::int32_t n, Steps* steps) {
  // A number of one digit passes through unchanged, and records nothing.
  do {
    n = n > 9 ? AddLastDigit(n, steps) : n / 10 + n % 10;
  } while (n > 9);
  return n;
}

// Tested before each addition, so 29 stops at 11. But 128 goes 12 + 8 = 20, then 2, never meeting
// its digit sum 11.
std::int32_t ReduceMaster(std::int32_t n, Steps* steps) {
  while (n != 11 && n != 22 && n > 9) n = AddLastDigit(n, steps);
  return n;
}

std::int32_t ReduceTarot(std::int32_t n, Steps* steps) {
  while (n > 22) n = GroupSum(n, steps);
  return n;
}

// One pass only, so the result can still exceed 22: 1999 gives 28.
std::int32_t DigitSumOver22(std::int32_t n, Steps* steps) { return n > 22 ? GroupSum(n, steps) : n; }

}  // namespace numchart
