#include "app/web/web_render.h"

#include "chart/chart_svg.h"
#include "chart/draw_chart.h"
#include "chart/readings_json.h"
#include "chart/recording_canvas.h"
#include "run/calculation_run.h"
#include "sheet/sheet.h"
#include "sheet/working.h"

namespace numchart::web {

namespace {

// The module's RunHost: the fields from the call, the chart recorded once
// and written from the record as the call asks.
class WebHost : public RunHost {
 public:
  WebHost(const WebRenderRequest& request, WebRenderResult& result) : request_(request), result_(result) {}

  std::string DayText() override { return request_.day; }
  std::string MonthText() override { return request_.month; }
  std::string YearText() override { return request_.year; }
  std::string NameText() override { return request_.name; }
  void NameRefused(std::string_view message) override {
    result_.messages.emplace_back(message);
    result_.rejected = true;
    result_.nameRefused = true;
  }
  // Every chart is recorded afresh in PaintChart.
  void ResetChart() override {}
  bool RecordsWorking() override { return request_.wants.readings || request_.wants.chart; }
  void PaintChart(Working& working) override {
    const WebRenderWants& wants = request_.wants;
    const ChartReadings readings = ReadChartReadings(request_.clock, &working);
    RecordingCanvas recorder;
    DrawChart(recorder, readings);
    if (wants.draws) result_.draws = DrawsToTsv(recorder.Draws());
    if (wants.svg) result_.svg = ChartSvg(recorder.Draws(), wants.face);
    // The date check has spoken by now: it comes before the chart.
    if (wants.readings) {
      result_.readings = ReadingsJson(readings, request_.day, request_.month, request_.year,
                                      {result_.rejected, result_.messages});
    }
    if (wants.places) result_.places = PlacesJson(readings);
    if (wants.chart) {
      result_.chartReadings = readings;
      result_.drawn = recorder.Draws();
    }
  }
  // The module has no chart state to switch to.
  void ShowChart() override {}
  void FieldRefused(DateField field) override { result_.refused.push_back(field); }
  void ShowDateError(std::string_view text, std::string_view) override { result_.messages.emplace_back(text); }
  void DateRejected() override { result_.rejected = true; }

 private:
  const WebRenderRequest& request_;
  WebRenderResult& result_;
};

}  // namespace

WebRenderResult RenderForWeb(const WebRenderRequest& request) {
  WebRenderResult result;
  WebHost host(request, result);
  RunCalculation(host);
  if (request.wants.sheet && !result.nameRefused) result.sheet.assign(SheetContent());
  return result;
}

}  // namespace numchart::web
