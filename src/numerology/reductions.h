#pragma once
// Digit-sum reductions shared by the calculators and the renderer.
#include <cstdint>

namespace numchart {

std::int32_t ReduceDigit(std::int32_t n);
std::int32_t ReduceMaster(std::int32_t n);
std::int32_t ReduceTarot(std::int32_t n);
std::int32_t DigitSumOver22(std::int32_t n);
// n div 1000 + (n mod 1000) div 100 + (n mod 100) div 10 + n mod 10: the digit
// sum below 10000, everything above the hundreds as one number from there on.
std::int32_t GroupSum(std::int32_t n);

}  // namespace numchart
