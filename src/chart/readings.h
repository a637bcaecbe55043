#pragma once
// The readings that no calculator writes: pure rules from the birth date,
// Sheet numbers and the current year to the text drawn in one slot.
#include <cstdint>
#include <string>
#include <string_view>

namespace numchart {

// v when v is 9 or less, otherwise ReduceDigit(v) "(" v ")".
std::string ReducedWithSource(std::int32_t v);

// "-Vnimavost" and so on; empty outside 1 to 31.
const char* TraitWord(std::int32_t day);
// The tree of the date, or nullptr when day and month meet no test.
const char* TreeName(std::int32_t day, std::int32_t month);

std::string PersonalityText(std::int32_t dayNumber, std::int32_t day);
std::string KarmaText(std::int32_t day, std::int32_t month, std::int32_t year);
std::int32_t OuterTarot(std::int32_t day, std::int32_t month, std::int32_t year);
std::string OuterTarotText(std::int32_t day, std::int32_t month, std::int32_t year);
std::string SoulTarotText(std::int32_t day, std::int32_t month, std::int32_t year);
std::string TreeText(std::int32_t day, std::int32_t month, std::string_view fallback);
// Cut before the first "," that is directly followed by "0".
std::string SaturnCrossText(std::string_view word);
std::string AnnualVibrationText(std::int32_t day, std::int32_t month, std::int32_t yearNow);
std::string TransformationText(std::int32_t year, std::int32_t age);
// index is 1 to 4.
std::string CycleLineText(int index, std::int32_t year, std::int32_t age, std::int32_t sum, std::int32_t number);
std::string GrowthTarotText(std::int32_t day, std::int32_t month, std::int32_t yearNow);

std::string ChildhoodStageText(std::int32_t month);
std::string GrowingUpStageText(std::int32_t day);
std::string BloomStageText(std::int32_t year);

}  // namespace numchart
