#pragma once
// Digit-sum reductions shared by the calculators and the renderer.
#include <cstdint>

namespace numchart {

std::int32_t ReduceDigit(std::int32_t n);
std::int32_t ReduceMaster(std::int32_t n);
std::int32_t ReduceTarot(std::int32_t n);
std::int32_t DigitSumOver22(std::int32_t n);

}  // namespace numchart
