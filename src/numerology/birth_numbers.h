#pragma once
// Date, day and name numbers, the date digit strings and the parsed birth date.
#include <cstdint>

#include "sheet/working.h"

namespace numchart {

extern std::int32_t BirthDay;
extern std::int32_t BirthMonth;
extern std::int32_t BirthYear;

// Appends the DateNumber, DayNumber, ConsonantNumber, VowelNumber,
// NameNumber, DateDigits and DateDigitsAndSum lines, parses the birth date,
// then runs CheckBirthDate, WriteWeekdayLine and WriteZodiacLine.
void WriteBirthNumbers(Working* working = nullptr);
}  // namespace numchart
