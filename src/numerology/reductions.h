#pragma once
// Digit-sum reductions shared by the calculators and the renderer. Each
// records its additions in steps when given some.
#include <cstdint>

#include "sheet/working.h"

namespace numchart {

std::int32_t ReduceDigit(std::int32_t n, Steps* steps);
std::int32_t ReduceMaster(std::int32_t n, Steps* steps);
std::int32_t ReduceTarot(std::int32_t n, Steps* steps);
std::int32_t DigitSumOver22(std::int32_t n, Steps* steps);
// n div 1000 + (n mod 1000) div 100 + (n mod 100) div 10 + n mod 10: the digit
// sum below 10000, everything above the hundreds as one number from there on.
std::int32_t GroupSum(std::int32_t n, Steps* steps);

// The same without recording (overloads rather than defaults, so that each
// still names one function of one argument).
inline std::int32_t ReduceDigit(std::int32_t n) { return ReduceDigit(n, nullptr); }
inline std::int32_t ReduceMaster(std::int32_t n) { return ReduceMaster(n, nullptr); }
inline std::int32_t ReduceTarot(std::int32_t n) { return ReduceTarot(n, nullptr); }
inline std::int32_t DigitSumOver22(std::int32_t n) { return DigitSumOver22(n, nullptr); }
inline std::int32_t GroupSum(std::int32_t n) { return GroupSum(n, nullptr); }

}  // namespace numchart
