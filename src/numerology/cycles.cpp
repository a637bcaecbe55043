#include "numerology/cycles.h"

#include <cstdint>
#include <string>

#include "numerology/birth_numbers.h"
#include "numerology/reductions.h"
#include "numerology/sheet_lines.h"
#include "sheet/sheet_markers.h"

namespace numchart {

namespace {

// One step of digit adding, not repeated.
std::int32_t TwoDigitPart(std::int32_t n) { return n / 10 + n % 10; }

void WriteCycle(std::int64_t age, std::int64_t sum) {
  // Sums of one-step parts of 32-bit values stay far inside 32 bits.
  const auto cycleSum = static_cast<std::int32_t>(sum);
  AppendSheetLine(SheetMarker::Cycle + std::to_string(age) + "(" + std::to_string(cycleSum) + ")" +
                  std::to_string(ReduceDigit(cycleSum)) + SheetFieldEnd);
}

}  // namespace

void WriteCycleNumbers() {
  const std::int64_t age = 36 - std::int64_t{ReadNumberAfter(SheetMarker::DateNumber)};
  AppendSheetLine(SheetMarker::TransformationAge + std::to_string(age) + SheetFieldEnd);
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
