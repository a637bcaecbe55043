#pragma once
// How often each digit occurs in the date and in the karmic sum: what the
// digit grid shows and what its Saturn-cross line sums.
#include <cstdint>
#include <initializer_list>

#include "sheet/working.h"

namespace numchart {

// Index d (1-9) counts digit d; index 10 d counts a "0" right after digit d.
extern std::int32_t DigitCounts[91];
// The counts of the date's own digits, index 1-9, taken by CountDateDigits.
extern std::int32_t DateDigitCounts[10];

void CountDigit(int byte, int previous);
void ClearDigitCounts();

// Clears the counts and counts from the cursor up to and including the next
// DateDigitsAndSum marker (the date digits after the DateDigits marker).
void CountDateDigits();
// Adds the digits 1-9 of the karmic sum, from the cursor up to and including
// the next field end.
void AddKarmicSumDigits();

// Both passes from the start of the Sheet: the date digits, then the karmic
// sum digits. A missing DateDigits line counts nothing and the search for
// the KarmicSumDigits line starts from the same place.
void CountSheetDigits();

// Every copy of digit d added up.
std::int32_t SumOfCopies(int digit);
// Digit weight in the grid's column and row sums: the sum of the copies,
// except 22 for exactly two 2s and 44 for exactly two 4s.
std::int32_t DigitWeight(int digit);

// The copies, or the weights, of several digits added up, recorded in steps
// as "name: 1*2+5*1+9*3 = 34" when given ("22" and "44" stand for a weight
// that is no product).
std::int32_t SumOfCopies(std::initializer_list<int> digits, Steps* steps, const char* name);
std::int32_t SumOfWeights(std::initializer_list<int> digits, Steps* steps, const char* name);

}  // namespace numchart
