#pragma once
// Reading a decimal number one byte at a time, as the Sheet and the exchange
// file hold them: digits only, no sign.
#include <cstdint>
#include <limits>

namespace numchart {

// Reads bytes from next() while they are digits; the first other byte is
// read too and ends the number. The value saturates at INT32_MAX: no reader
// takes more than four digits, and a longer run must not overflow.
template <typename NextByte>
std::int32_t ReadSaturatingDecimal(NextByte&& next) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (int b = next(); b >= '0' && b <= '9'; b = next()) {
    value = value * 10 + (b - '0');
    if (value > kMax) value = kMax;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace numchart
