#pragma once
// The name numbers of the placeholder name in the Sheet's head: consonants,
// vowels and their total.
#include <cstdint>

namespace numchart {

// The number of a letter: A is 1, counting on in nines.
std::int32_t LetterValue(int ch);

// Appends the ConsonantNumber, VowelNumber and NameNumber lines.
void WriteNameNumbers();

}  // namespace numchart
