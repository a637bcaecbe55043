#pragma once
// Sums of Sheet numbers and birth-date fields can pass 32 bits for a crafted
// Sheet; they are added in 64 bits and saturate into the 32-bit range that
// the reductions take.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "sheet/working.h"

namespace numchart {

inline std::int32_t Clamp32(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

inline std::int32_t Sum32(std::int64_t a, std::int64_t b, std::int64_t c = 0) { return Clamp32(a + b + c); }

// The same sum of two or three terms, recorded when steps are given. A
// negative term is a constant of the rules taken away (the year before).
inline std::int32_t Sum32(Steps* steps, std::initializer_list<std::int64_t> terms) {
  std::int64_t wide = 0;
  for (std::int64_t t : terms) wide += t;
  const std::int32_t sum = Clamp32(wide);
  Record(steps, [&] {
    std::vector<Term> recorded;
    for (std::int64_t t : terms) recorded.push_back(t < 0 ? Term{.value = -t, .minus = true, .fromTable = true} : Plain(t));
    return SumStep(std::move(recorded), sum);
  });
  return sum;
}

}  // namespace numchart
