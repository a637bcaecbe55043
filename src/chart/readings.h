#pragma once
// The readings that no calculator writes: pure rules from the birth date,
// Sheet numbers and the current year to the text drawn in one slot. Each
// records its working in steps when given some.
#include <cstdint>
#include <string>
#include <string_view>

#include "sheet/working.h"

namespace numchart {

// v when v is 9 or less, otherwise ReduceDigit(v) "(" v ")".
std::string ReducedWithSource(std::int32_t v, Steps* steps = nullptr);

// "-Vnimavost" and so on; empty outside 1 to 31.
const char* TraitWord(std::int32_t day);
// The tree of the date, or nullptr when day and month meet no test.
const char* TreeName(std::int32_t day, std::int32_t month, Steps* steps = nullptr);

std::string PersonalityText(std::int32_t dayNumber, std::int32_t day, Steps* steps = nullptr);
std::string KarmaText(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps = nullptr);
std::int32_t OuterTarot(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps = nullptr);
std::string OuterTarotText(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps = nullptr);
std::string SoulTarotText(std::int32_t day, std::int32_t month, std::int32_t year, Steps* steps = nullptr);
std::string TreeText(std::int32_t day, std::int32_t month, std::string_view fallback, Steps* steps = nullptr);
// Cut before the first "," that is directly followed by "0".
std::string SaturnCrossText(std::string_view word, Steps* steps = nullptr);
std::string AnnualVibrationText(std::int32_t day, std::int32_t month, std::int32_t yearNow, Steps* steps = nullptr);
std::string TransformationText(std::int32_t year, std::int32_t age, Steps* steps = nullptr);
// index is 1 to 4.
std::string CycleLineText(int index, std::int32_t year, std::int32_t age, std::int32_t sum, std::int32_t number, Steps* steps = nullptr);
std::string GrowthTarotText(std::int32_t day, std::int32_t month, std::int32_t yearNow, Steps* steps = nullptr);

std::string ChildhoodStageText(std::int32_t month, Steps* steps = nullptr);
std::string GrowingUpStageText(std::int32_t day, Steps* steps = nullptr);
std::string BloomStageText(std::int32_t year, Steps* steps = nullptr);

}  // namespace numchart
