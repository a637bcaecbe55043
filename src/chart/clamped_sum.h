#pragma once
// Sums of Sheet numbers and birth-date fields can pass 32 bits for a crafted
// Sheet; they are added in 64 bits and saturate into the 32-bit range that
// the reductions take.
#include <cstdint>
#include <limits>

namespace numchart {

inline std::int32_t Clamp32(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

inline std::int32_t Sum32(std::int64_t a, std::int64_t b, std::int64_t c = 0) { return Clamp32(a + b + c); }

}  // namespace numchart
