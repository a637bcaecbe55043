#pragma once
// A real run of a date in a scratch folder, and the chart it draws: its
// readings and its drawn texts, as the pair's tests compare them.
#include <vector>

#include "chart_fixture.h"
#include "support/recorded_run.h"

namespace numchart::testing {

struct DrawnChart {
  std::vector<DrawnText> draws;
  ChartReadings readings;
};

inline DrawnChart ChartOfDate(const char* day, const char* month, const char* year) {
  testing_support::RecordedRun run = testing_support::RunRecorded(day, month, year, kClock2024);
  return {std::move(run.draws), std::move(run.readings)};
}

inline ChartReadings ReadingsOf(const char* day, const char* month, const char* year) {
  return ChartOfDate(day, month, year).readings;
}

}  // namespace numchart::testing
