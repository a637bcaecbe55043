// Placeholder until the calculators land.
#include "numerology/birth_numbers.h"
namespace numchart {
std::int32_t BirthDay = 0, BirthMonth = 0, BirthYear = 0;
std::int32_t LetterValue(int ch) { return (ch - 65) % 9 + 1; }
void WriteBirthNumbers() {}
void WriteNameNumbers() {}
}  // namespace numchart
