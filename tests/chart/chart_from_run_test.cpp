// The hand-built Sheets of the chart tests are what a real run writes, and
// drawing after a real run gives the same chart.
#include <gtest/gtest.h>

#include "run/test_host.h"
#include "chart_fixture.h"
#include "support/scratch_dir.h"

namespace numchart::testing {
namespace {

struct RunCase {
  const char *day, *month, *year;
  RunSheet (*sheet)();
};

TEST(ChartFromRun, FixtureSheetsMatchTheCalculatorsAndDrawTheSameChart) {
  const RunCase cases[] = {
      {"29", "12", "1975", Sheet29121975},
      {"5", "12", "1975", Sheet5121975},
      {"1", "3", "2052", Sheet1032052},
      {"32", "13", "1975", Sheet32131975},
      {"0", "0", "2001", Sheet0002001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.day << "." << c.month << "." << c.year);
    testing_support::ScratchDir dir;
    testing_support::TestHost host(c.day, c.month, c.year);
    std::string sheet;
    std::vector<DrawnText> draws;
    host.onDraw = [&](Working&) {
      sheet = std::string(SheetContent());
      RecordingCanvas canvas;
      DrawChart(canvas, ReadChartReadings(kClock2024));
      draws = canvas.Draws();
    };
    RunCalculation(host);
    const RunSheet expected = c.sheet();
    // The hand-built Sheet with the grid's two lines that the run adds.
    const std::vector<DrawnText> expectedDraws = Draw(expected);
    EXPECT_TRUE(sheet.starts_with(expected.Text()));
    EXPECT_EQ(sheet, SheetContent());
    EXPECT_EQ(draws, expectedDraws);
  }
}

}  // namespace
}  // namespace numchart::testing
