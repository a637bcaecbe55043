#pragma once
// The name numbers of the name in the Sheet's head (the placeholder when
// none was given): consonants, vowels and their total. With a name, each
// records its letters as typed beside their capitals, the sum and the
// reduction.
#include <cstdint>

#include "sheet/working.h"

namespace numchart {

// The number of a letter: A is 1, counting on in nines.
std::int32_t LetterValue(int ch);

// Appends the ConsonantNumber, VowelNumber and NameNumber lines.
void WriteNameNumbers(Working* working = nullptr);

}  // namespace numchart
