/*
 * Compares four ways of reducing a number, which differ in how they split it and where they stop.
 * One table runs them all through a common function pointer, so that the same input can be set
 * against several of them; a sweep and the largest int32 value then test the general rules.
 */
#include "numerology/reductions.h"

#include <gtest/gtest.h>

#include <limits>

using namespace numchart;

namespace {

struct ReductionCase {
  const char* name;
  std::int32_t (*reduce)(std::int32_t);
  std::int32_t input;
  std::int32_t expected;
};

TEST(Reductions, TableOfCases) {
  // ReduceTarot repeats until the result is at most 22, DigitSumOver22 adds up once: 1999 gives 28
  // -> 10 in the first and 28 in the second. 10042 gives 16 = 10 + 0 + 4 + 2, with the thousands
  // taken as one number, where a plain digit sum would give 7. ReduceMaster takes 209 through 20 +
  // 9 = 29 to 11.
  const ReductionCase cases[] = {
      {"ReduceDigit", ReduceDigit, 0, 0},
      {"ReduceDigit", ReduceDigit, 9, 9},
      {"ReduceDigit", ReduceDigit, 10, 1},
      {"ReduceDigit", ReduceDigit, 19, 1},
      {"ReduceDigit", ReduceDigit, 29, 2},   // no master number: through 11
      {"ReduceDigit", ReduceDigit, 99, 9},
      {"ReduceDigit", ReduceDigit, 1975, 4},
      {"ReduceMaster", ReduceMaster, 0, 0},
      {"ReduceMaster", ReduceMaster, 11, 11},
      {"ReduceMaster", ReduceMaster, 22, 22},
      {"ReduceMaster", ReduceMaster, 29, 11},
      {"ReduceMaster", ReduceMaster, 39, 3},
      {"ReduceMaster", ReduceMaster, 19, 1},
      {"ReduceMaster", ReduceMaster, 110, 11},  // n div 10 + n mod 10, not the digit sum
      {"ReduceMaster", ReduceMaster, 101, 11},
      {"ReduceMaster", ReduceMaster, 209, 11},
      {"ReduceMaster", ReduceMaster, 92, 11},
      {"ReduceMaster", ReduceMaster, 9, 9},
      {"ReduceTarot", ReduceTarot, 22, 22},
      {"ReduceTarot", ReduceTarot, 23, 5},
      {"ReduceTarot", ReduceTarot, 1975, 22},
      {"ReduceTarot", ReduceTarot, 1999, 10},
      {"ReduceTarot", ReduceTarot, 2016, 9},
      {"ReduceTarot", ReduceTarot, 9999, 9},
      {"ReduceTarot", ReduceTarot, 10042, 16},
      {"DigitSumOver22", DigitSumOver22, 22, 22},
      {"DigitSumOver22", DigitSumOver22, 23, 5},
      {"DigitSumOver22", DigitSumOver22, 1975, 22},
      {"DigitSumOver22", DigitSumOver22, 1999, 28},
      {"DigitSumOver22", DigitSumOver22, 9999, 36},
      {"DigitSumOver22", DigitSumOver22, 10042, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.input) + ")");
    EXPECT_EQ(c.reduce(c.input), c.expected);
  }
}

TEST(Reductions, ReduceDigitKeepsTheRemainderByNine) {
  // Shifting by one before and after the remainder makes multiples of nine give 9 instead of 0: 18
  // gives 1 + 17 % 9 = 9.
  for (std::int32_t n = 1; n < 100000; ++n) ASSERT_EQ(ReduceDigit(n), 1 + (n - 1) % 9) << n;
}

TEST(Reductions, ExtremeInputsEndInRange) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(ReduceDigit(kMax), 1 + (kMax - 1) % 9);
  EXPECT_LE(ReduceMaster(kMax), 22);
  EXPECT_LE(ReduceTarot(kMax), 22);
  // Without a lower bound a sum that had turned negative would pass the check above.
  EXPECT_GE(ReduceTarot(kMax), 0);
}

}  // namespace
