/*
 * Runs one calculation without a window and gathers what it produces into a RenderResult.
 * RenderChart hands RunCalculation a host that answers its questions from the request and stores
 * its messages, verdict and drawing in the result. The text functions then work from the readings
 * held by the result's chart, so they come after RenderChart and need a chart that was drawn.
 */
#include "app/cli/render_job.h"

#include <cstdio>
#include <stdexcept>

#include "app/cli/output_file.h"
#include "chart/qt/qimage_canvas.h"
#include "chart/readings_explain.h"
#include "chart/readings_json.h"
#include "chart/readings_text.h"
#include "chart/recording_canvas.h"
#include "run/calculation_run.h"
#include "sheet/sheet.h"
#include "sheet/working.h"

namespace numchart::cli {

namespace {

// Holds references only, so the request and the result must both outlive the run.
class CliHost : public RunHost {
 public:
  CliHost(const RenderRequest& request, RenderResult& result) : request_(request), result_(result) {}

  std::string DayText() override { return request_.day; }
  std::string MonthText() override { return request_.month; }
  std::string YearText() override { return request_.year; }
  std::string NameText() override { return request_.name; }
  // A refused name sets both flags: a caller that tests only rejected still sees the failure, and
  // nameRefused tells it apart from a refused date.
  void NameRefused(std::string_view message) override {
    result_.messages << ToQString(message);
    result_.rejected = true;
    result_.nameRefused = true;
  }
  void ResetChart() override { result_.chart.Reset(); }
  bool RecordsWorking() override { return request_.recordWorking; }
  void PaintChart(Working& working) override {
    result_.chart.Draw(request_.clock, &working);
    // The texts are taken from the chart itself, so this has to follow Draw.
    if (request_.recordDraws) result_.draws = DrawsToTsv(result_.chart.draws());
  }
  // The command line has no chart state to switch to.
  void ShowChart() override {}
  void ShowDateError(std::string_view text, std::string_view) override {
    result_.messages << ToQString(text);
  }
  void DateRejected() override { result_.rejected = true; }
  void WaitingForFolder(std::chrono::milliseconds waited) override {
    // A report of 400 ms prints nothing, the first of 1000 ms or more prints the line, and
    // saidWaiting_ keeps later ones silent.
    if (waited < std::chrono::seconds(1) || saidWaiting_) return;
    Print(stderr, QStringLiteral("numchart-render: waiting for another run in this folder to end (at most %1 seconds)\n")
                      .arg(FolderWaitLimit.count()));
    saidWaiting_ = true;
  }

 private:
  const RenderRequest& request_;
  RenderResult& result_;
  bool saidWaiting_ = false;
};

}  // namespace

namespace {

const ChartReadings& DrawnReadings(const RenderResult& result) {
  const std::optional<ChartReadings>& readings = result.chart.readings();
  // A run that returns has drawn its chart; an empty text would hide a fault.
  if (!readings) throw std::logic_error("no chart was drawn");
  // The reference points into the result's chart and is valid only as long as that result.
  return *readings;
}

}  // namespace

QByteArray ReadingsJsonOf(const RenderRequest& request, const RenderResult& result) {
  // Starts from the rejected flag with no messages; the loop adds them in the order the run gave
  // them, as UTF-8.
  DateVerdict verdict{result.rejected, {}};
  for (const QString& m : result.messages) verdict.messages.push_back(m.toStdString());
  return QByteArray::fromStdString(
      ReadingsJson(DrawnReadings(result), request.day, request.month, request.year, verdict));
}

QByteArray ReadingsTextOf(const RenderResult& result) {
  return QByteArray::fromStdString(ReadingsText(DrawnReadings(result)));
}

QByteArray ExplainedOf(const RenderResult& result) {
  const std::optional<ChartReadings>& readings = result.chart.readings();
  if (!readings) throw std::logic_error("no chart was drawn");
  return QByteArray::fromStdString(ReadingsExplained(*readings));
}

RenderResult RenderChart(const RenderRequest& request) {
  RenderResult result;
  CliHost host(request, result);
  RunCalculation(host);
  // Read only once the run has returned, so that the result keeps the content the run left behind.
  result.sheet.assign(SheetContent());
  return result;
}

}  // namespace numchart::cli
