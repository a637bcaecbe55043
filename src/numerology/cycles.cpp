#include "numerology/cycles.h"

#include <cstdint>
#include <string>

#include "numerology/birth_numbers.h"
#include "numerology/reductions.h"
#include "numerology/sheet_lines.h"

namespace numchart {

namespace {

// One step of digit adding, not repeated.
std::int32_t TwoDigitPart(std::int32_t n) { return n / 10 + n % 10; }

void WriteCycle(std::int64_t age, std::int64_t sum) {
  // Sums of one-step parts of 32-bit values stay far inside 32 bits.
  const auto u = static_cast<std::int32_t>(sum);
  AppendSheetLine(":" + std::to_string(age) + "(" + std::to_string(u) + ")" + std::to_string(ReduceDigit(u)) + "#");
}

}  // namespace

void WriteCycleNumbers() {
  const std::int64_t age = 36 - std::int64_t{ReadNumberAfter('!')};
  AppendSheetLine("." + std::to_string(age) + "#");
  const std::int64_t month = TwoDigitPart(BirthMonth);
  const std::int64_t day = TwoDigitPart(BirthDay);
  const std::int64_t year = GroupSum(BirthYear);
  const std::int64_t first = month + day;
  const std::int64_t second = day + year;
  WriteCycle(age, first);
  WriteCycle(age + 9, second);
  WriteCycle(age + 18, ReduceDigit(static_cast<std::int32_t>(first)) + ReduceDigit(static_cast<std::int32_t>(second)));
  WriteCycle(age + 27, month + year);
}

}  // namespace numchart
