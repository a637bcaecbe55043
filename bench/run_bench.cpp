// The calculation run without drawing, next to its file operations done with
// plain POSIX calls.
#include <benchmark/benchmark.h>

#include "run/calculation_run.h"
#include "bench_support.h"

namespace numchart::bench {
namespace {

class NoDrawHost : public RunHost {
 public:
  explicit NoDrawHost(const SampleChart& s) : s_(s) {}
  std::string DayText() override { return s_.day; }
  std::string MonthText() override { return s_.month; }
  std::string YearText() override { return s_.year; }
  // Measures the run alone: nothing is drawn or shown.
  void ResetChart() override {}
  void PaintChart(Working&) override {}
  void ShowChart() override {}
  void ShowDateError(std::string_view, std::string_view) override {}
  void DateRejected() override {}

 private:
  const SampleChart& s_;
};

void BM_Run(benchmark::State& state) {
  const SampleChart& sample = Sample();
  ScratchDir dir;
  NoDrawHost host(sample);
  for (auto _ : state) RunCalculation(host);
}
BENCHMARK(BM_Run)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_RunFloor(benchmark::State& state) {
  const SampleChart& sample = Sample();
  ScratchDir dir;
  for (auto _ : state) RunFileSequenceFloor(sample);
}
BENCHMARK(BM_RunFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numchart::bench
