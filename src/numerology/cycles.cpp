/*
 * Derives four ages and their cycle numbers from the date number and the parsed birth date, and
 * appends them to the Sheet. The DateNumber line and BirthDay, BirthMonth and BirthYear must be in
 * place before. Parts of the date are computed once, and their steps are then copied into the
 * working of each cycle that uses them.
 */
#include "numerology/cycles.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "numerology/birth_numbers.h"
#include "numerology/reductions.h"
#include "numerology/sheet_lines.h"
#include "sheet/sheet_markers.h"
#include "sheet/working.h"

namespace numchart {

namespace {

// One step of digit adding, not repeated.
std::int32_t TwoDigitPart(std::int32_t n, Steps* steps) {
  // 29 gives 11 and stays there; a one-digit 7 gives 0 + 7.
  const std::int32_t part = n / 10 + n % 10;
  Record(steps, [&] {
    return Step{.operation = Operation::Split, .terms = {Plain(n / 10), Plain(n % 10)}, .result = part, .of = n};
  });
  return part;
}

std::int64_t Add(std::int64_t a, Term b, Steps* steps) {
  const std::int64_t sum = a + b.value;
  Record(steps, [&] { return SumStep({Plain(a), b}, sum); });
  return sum;
}

void WriteCycle(std::int64_t age, std::int64_t sum, Steps* steps) {
  // Sums of one-step parts of 32-bit values stay far inside 32 bits.
  const auto cycleSum = static_cast<std::int32_t>(sum);
  AppendSheetLine(SheetMarker::Cycle + std::to_string(age) + "(" + std::to_string(cycleSum) + ")" +
                  std::to_string(ReduceDigit(cycleSum, steps)) + SheetFieldEnd);
}

}  // namespace

void WriteCycleNumbers(Working* working) {
  Steps* const transformation = StepsOf(working, Reading::Transformation);
  constexpr Reading kCycles[] = {Reading::Cycle1, Reading::Cycle2, Reading::Cycle3, Reading::Cycle4};
  Steps* cycle[4];
  for (int i = 0; i < 4; ++i) cycle[i] = StepsOf(working, kCycles[i]);
  const std::int32_t karmicSum = ReadNumberAfter(SheetMarker::DateNumber);
  // ReadNumberAfter returns the reduced number in front of the parentheses: 8(35) gives 36 - 8 =
  // 28.
  const std::int64_t age = 36 - std::int64_t{karmicSum};
  // Every cycle starts from the transformation age, and each one after the
  // first nine years later than the one before: the age comes first.
  const Step ageSteps[] = {GivenStep(Field::DateNumber, karmicSum), SumStep({Constant(36), Minus(karmicSum)}, age)};
  for (Steps* s : {transformation, cycle[0], cycle[1], cycle[2], cycle[3]}) {
    for (const Step& step : ageSteps) Record(s, [&] { return step; });
  }
  AppendSheetLine(SheetMarker::TransformationAge + std::to_string(age) + SheetFieldEnd);
  std::int64_t ages[4] = {age};
  // An age of 28 is followed by 37, 46 and 55.
  for (int i = 1; i < 4; ++i) ages[i] = Add(age, Constant(9 * i), cycle[i]);

  // The parts are shared between the cycles; each cycle's working holds the
  // steps of the parts it is made of.
  Steps monthSteps, daySteps, yearSteps, firstSteps, secondSteps;
  const bool recording = working != nullptr && working->Recording();
  // Without a recording the helpers get null and do the arithmetic alone.
  const auto into = [&](Steps& s) { return recording ? &s : nullptr; };
  const std::int64_t month = TwoDigitPart(BirthMonth, into(monthSteps));
  const std::int64_t day = TwoDigitPart(BirthDay, into(daySteps));
  const std::int64_t year = GroupSum(BirthYear, into(yearSteps));
  // For 29.10. the month gives 1 and the day 11, so the first sum is 12.
  const std::int64_t first = Add(month, Plain(day), into(firstSteps));
  const std::int64_t second = Add(day, Plain(year), into(secondSteps));
  const auto copy = [](Steps* to, std::initializer_list<const Steps*> from) {
    for (const Steps* f : from) AppendSteps(to, f);
  };
  // These copies come before the WriteCycle calls, which add their reduction steps to the same
  // lists; otherwise a reduction would stand ahead of the sum it starts from.
  copy(cycle[0], {&monthSteps, &daySteps, &firstSteps});
  copy(cycle[1], {&daySteps, &yearSteps, &secondSteps});
  copy(cycle[2], {&monthSteps, &daySteps, &yearSteps, &firstSteps, &secondSteps});
  copy(cycle[3], {&monthSteps, &yearSteps});

  // With age 28 and sum 12 the line carries 28(12)3.
  WriteCycle(ages[0], first, cycle[0]);
  WriteCycle(ages[1], second, cycle[1]);
  // The third cycle adds the reduced digits of the first two sums, not the sums themselves: 12
  // enters as 3. The reductions are done again here so that their steps land in the third cycle's
  // working.
  const std::int32_t firstDigit = ReduceDigit(static_cast<std::int32_t>(first), cycle[2]);
  const std::int32_t secondDigit = ReduceDigit(static_cast<std::int32_t>(second), cycle[2]);
  WriteCycle(ages[2], Add(firstDigit, Plain(secondDigit), cycle[2]), cycle[2]);
  WriteCycle(ages[3], Add(month, Plain(year), cycle[3]), cycle[3]);
}

}  // namespace numchart
