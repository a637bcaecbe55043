#pragma once
// One whole run of a date in a scratch folder, its working recorded (or
// not): the Sheet, the texts drawn and the readings, as a host sees them.
#include <algorithm>
#include <string>
#include <vector>

#include "chart/chart_readings.h"
#include "chart/draw_chart.h"
#include "chart/recording_canvas.h"
#include "run/calculation_run.h"
#include "run/test_host.h"
#include "sheet/sheet.h"
#include "support/scratch_dir.h"

namespace numchart::testing_support {

struct RecordedRun {
  std::string sheet;
  std::vector<DrawnText> draws;
  ChartReadings readings;
  bool rejected = false;
};

inline RecordedRun RunRecorded(const std::string& day, const std::string& month, const std::string& year,
                               const ChartClock& clock, bool record = true, const std::string& name = {}) {
  ScratchDir dir;
  TestHost host(day, month, year);
  host.name = name;
  host.recordWorking = record;
  RecordedRun run;
  host.onDraw = [&](Working& working) {
    run.readings = ReadChartReadings(clock, &working);
    RecordingCanvas canvas;
    DrawChart(canvas, run.readings);
    run.draws = canvas.Draws();
  };
  RunCalculation(host);
  run.sheet = std::string(SheetContent());
  run.rejected = std::find(host.events.begin(), host.events.end(), "rejected") != host.events.end();
  return run;
}

}  // namespace numchart::testing_support
