// The cost of recording the working: the run and its readings as JSON with
// and without the working recorded, the rest alike.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "chart/readings_json.h"
#include "run/calculation_run.h"
#include "sheet/working.h"

namespace numchart::bench {
namespace {

class ReadingsHost : public RunHost {
 public:
  explicit ReadingsHost(const SampleChart& s) : s_(s) {}
  std::string DayText() override { return s_.day; }
  std::string MonthText() override { return s_.month; }
  std::string YearText() override { return s_.year; }
  void ResetChart() override {}
  // The readings as the command line's --readings and the module make them.
  bool RecordsWorking() override { return record; }
  void PaintChart(Working& working) override {
    json = ReadingsJson(ReadChartReadings(s_.clock, &working), s_.day, s_.month, s_.year, {});
  }
  void ShowChart() override {}
  void ShowDateError(std::string_view, std::string_view) override {}
  void DateRejected() override {}
  std::string json;
  bool record = false;

 private:
  const SampleChart& s_;
};

void RunReadings(benchmark::State& state, bool record) {
  const SampleChart& sample = Sample();
  ScratchDir dir;
  ReadingsHost host(sample);
  host.record = record;
  for (auto _ : state) {
    RunCalculation(host);
    benchmark::DoNotOptimize(host.json.data());
  }
}

void BM_RunReadings(benchmark::State& state) { RunReadings(state, false); }
BENCHMARK(BM_RunReadings)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_RunReadingsRecorded(benchmark::State& state) { RunReadings(state, true); }
BENCHMARK(BM_RunReadingsRecorded)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numchart::bench
