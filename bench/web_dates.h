#pragma once
// The dates the module's benchmark draws, natively here and under Node in
// bench/web_bench.mjs (which spells out the same rule).
#include <string>
#include <vector>

namespace numchart::bench {

struct BenchDate {
  std::string day, month, year;
};

inline constexpr int WebBenchDateCount = 100;

inline std::vector<BenchDate> WebBenchDates() {
  std::vector<BenchDate> dates;
  for (int i = 0; i < WebBenchDateCount; ++i) {
    dates.push_back({std::to_string(1 + i * 7 % 28), std::to_string(1 + i * 5 % 12), std::to_string(1900 + i * 13 % 151)});
  }
  return dates;
}

}  // namespace numchart::bench
