/*
 * Runs the calculation for one person without a window. PersonHost answers the run's questions
 * from the typed fields and puts what the run reports into a PersonChart, which DrawPersonChart
 * returns once RunCalculation is back.
 */
#include "app/export/person_chart.h"

#include "run/calculation_run.h"

namespace numchart {

namespace {

// Holds references only, so the person, the clock and the result must outlive the host; in
// DrawPersonChart they do.
class PersonHost : public RunHost {
 public:
  PersonHost(const PersonFields& person, const ChartClock& clock, PersonChart& result)
      : person_(person), clock_(clock), result_(result) {}

  std::string DayText() override { return person_.day; }
  std::string MonthText() override { return person_.month; }
  std::string YearText() override { return person_.year; }
  std::string NameText() override { return person_.name; }
  // A refused name sets rejected as well, so a caller testing rejected alone catches both cases.
  void NameRefused(std::string_view message) override {
    result_.messages.emplace_back(message);
    result_.rejected = result_.nameRefused = true;
  }
  void ResetChart() override { result_.chart.Reset(); }
  bool RecordsWorking() override { return true; }
  void PaintChart(Working& working) override { result_.chart.Draw(clock_, &working); }
  void ShowChart() override {}
  // Only keeps the text; the rejected flag is set by DateRejected, a separate call.
  void ShowDateError(std::string_view text, std::string_view) override { result_.messages.emplace_back(text); }
  void DateRejected() override { result_.rejected = true; }
  // The window that asked shows nothing while the folder is busy: the run
  // gives up after its bounded wait, with an IoError.
  void WaitingForFolder(std::chrono::milliseconds) override {}

 private:
  const PersonFields& person_;
  const ChartClock& clock_;
  PersonChart& result_;
};

}  // namespace

PersonChart DrawPersonChart(const PersonFields& person, const ChartClock& clock) {
  PersonChart result;
  PersonHost host(person, clock, result);
  RunCalculation(host);
  return result;
}

}  // namespace numchart
