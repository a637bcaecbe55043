#pragma once
// A run host that records what the run tells it and lets a test look at the
// working directory while the chart is being drawn.
#include <functional>
#include <string>
#include <vector>

#include "run/calculation_run.h"

namespace numchart::testing_support {

class TestHost : public RunHost {
 public:
  TestHost(std::string day, std::string month, std::string year)
      : day_(std::move(day)), month_(std::move(month)), year_(std::move(year)) {}

  std::string DayText() override { return day_; }
  std::string MonthText() override { return month_; }
  std::string YearText() override { return year_; }
  std::string NameText() override { return name; }
  void ShowDateError(std::string_view text, std::string_view caption) override {
    events.push_back(std::string(caption) + ": " + std::string(text));
  }
  void DateRejected() override { events.emplace_back("rejected"); }
  void ResetChart() override { events.emplace_back("reset"); }
  bool RecordsWorking() override { return recordWorking; }
  void PaintChart(Working& working) override {
    events.emplace_back("draw");
    if (onDraw) onDraw(working);
  }
  void ShowChart() override { events.emplace_back("show"); }

  std::vector<std::string> events;
  std::function<void(Working&)> onDraw;
  bool recordWorking = false;
  std::string name;  // as typed; the run folds it

 private:
  std::string day_, month_, year_;
};

inline const char* const kScratchFiles[] = {"os.123", "vydata.123", "hodina.dat"};

}  // namespace numchart::testing_support
