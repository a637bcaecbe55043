#include "numerology/cycles.h"

#include <cstdint>
#include <string>

#include "numerology/birth_numbers.h"
#include "numerology/reductions.h"
#include "numerology/sheet_lines.h"
#include "sheet/sheet_markers.h"
#include "sheet/working.h"

namespace numchart {

namespace {

constexpr const char* kCycleKeys[] = {"cycle1", "cycle2", "cycle3", "cycle4"};

std::string Num(std::int64_t v) { return std::to_string(v); }

// One step of digit adding, not repeated.
std::int32_t TwoDigitPart(std::int32_t n, Steps* steps) {
  const std::int32_t part = n / 10 + n % 10;
  Record(steps, [&] { return Num(n / 10) + "+" + Num(n % 10) + " = " + Num(part); });
  return part;
}

std::int64_t Add(std::int64_t a, std::int64_t b, Steps* steps) {
  Record(steps, [&] { return Num(a) + "+" + Num(b) + " = " + Num(a + b); });
  return a + b;
}

void WriteCycle(std::int64_t age, std::int64_t sum, Steps* steps) {
  // Sums of one-step parts of 32-bit values stay far inside 32 bits.
  const auto cycleSum = static_cast<std::int32_t>(sum);
  AppendSheetLine(SheetMarker::Cycle + std::to_string(age) + "(" + std::to_string(cycleSum) + ")" +
                  std::to_string(ReduceDigit(cycleSum, steps)) + SheetFieldEnd);
}

}  // namespace

void WriteCycleNumbers() {
  Steps* const transformation = StepsOf("transformation");
  Steps* cycle[4];
  for (int i = 0; i < 4; ++i) cycle[i] = StepsOf(kCycleKeys[i]);
  const std::int32_t karmicSum = ReadNumberAfter(SheetMarker::DateNumber);
  const std::int64_t age = 36 - std::int64_t{karmicSum};
  const auto ageStep = [&] { return "36-" + Num(karmicSum) + " = " + Num(age); };
  Record(transformation, ageStep);
  for (Steps* s : cycle) Record(s, ageStep);
  AppendSheetLine(SheetMarker::TransformationAge + std::to_string(age) + SheetFieldEnd);

  // The parts are shared between the cycles; each cycle's working holds the
  // steps of the parts it is made of.
  const bool recording = CurrentWorking() != nullptr;
  Steps monthSteps, daySteps, yearSteps, firstSteps, secondSteps;
  const auto into = [&](Steps& s) { return recording ? &s : nullptr; };
  const std::int64_t month = TwoDigitPart(BirthMonth, into(monthSteps));
  const std::int64_t day = TwoDigitPart(BirthDay, into(daySteps));
  const std::int64_t year = GroupSum(BirthYear, into(yearSteps));
  const std::int64_t first = Add(month, day, into(firstSteps));
  const std::int64_t second = Add(day, year, into(secondSteps));
  const auto copy = [](Steps* to, std::initializer_list<const Steps*> from) {
    if (to == nullptr) return;
    for (const Steps* f : from) to->insert(to->end(), f->begin(), f->end());
  };
  copy(cycle[0], {&monthSteps, &daySteps, &firstSteps});
  copy(cycle[1], {&daySteps, &yearSteps, &secondSteps});
  copy(cycle[2], {&monthSteps, &daySteps, &yearSteps, &firstSteps, &secondSteps});
  copy(cycle[3], {&monthSteps, &yearSteps});

  WriteCycle(age, first, cycle[0]);
  WriteCycle(Add(age, 9, cycle[1]), second, cycle[1]);
  const std::int64_t thirdAge = Add(age, 18, cycle[2]);
  const std::int32_t firstDigit = ReduceDigit(static_cast<std::int32_t>(first), cycle[2]);
  const std::int32_t secondDigit = ReduceDigit(static_cast<std::int32_t>(second), cycle[2]);
  WriteCycle(thirdAge, Add(firstDigit, secondDigit, cycle[2]), cycle[2]);
  const std::int64_t fourthAge = Add(age, 27, cycle[3]);
  WriteCycle(fourthAge, Add(month, year, cycle[3]), cycle[3]);
}

}  // namespace numchart
