#pragma once
// A real run of a date in a scratch folder, and the chart it draws: its
// readings and its drawn texts.
#include <vector>

#include "chart_fixture.h"
#include "run/test_host.h"
#include "support/scratch_dir.h"

namespace numchart::testing {

struct DrawnChart {
  std::vector<DrawnText> draws;
  ChartReadings readings;
};

inline DrawnChart ChartOfDate(const char* day, const char* month, const char* year) {
  testing_support::ScratchDir dir;
  testing_support::TestHost host(day, month, year);
  DrawnChart drawn;
  host.onDraw = [&](Working& working) {
    drawn.readings = ReadChartReadings(kClock2024, &working);
    RecordingCanvas canvas;
    DrawChart(canvas, drawn.readings);
    drawn.draws = canvas.Draws();
  };
  RunCalculation(host);
  return drawn;
}

inline ChartReadings ReadingsOf(const char* day, const char* month, const char* year) {
  return ChartOfDate(day, month, year).readings;
}

}  // namespace numchart::testing
