// Without a name, or with one of blanks only, every chart is byte for byte
// what it was before names came in: the Sheet, the drawn texts and the SVG.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "chart/chart_readings.h"
#include "chart/chart_svg.h"
#include "chart/draw_chart.h"
#include "chart/recording_canvas.h"
#include "charts_without_a_name.h"
#include "run/test_host.h"
#include "sheet/sheet.h"
#include "support/scratch_dir.h"

namespace numchart::testing {
namespace {

std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

TEST(ChartWithoutAName, IsWhatItWasForEveryDate) {
  testing_support::ScratchDir dir;
  for (const char* name : {"", "  \t "}) {
    for (const ChartDigests& c : kChartsWithoutAName) {
      testing_support::TestHost host(c.day, c.month, c.year);
      host.name = name;
      std::string draws, svg;
      host.onDraw = [&](Working&) {
        RecordingCanvas canvas;
        DrawChart(canvas, ReadChartReadings({"12:00:00", 2024}));
        draws = DrawsToTsv(canvas.Draws());
        svg = ChartSvg(canvas.Draws());
      };
      RunCalculation(host);
      const std::string date = std::string(c.day) + " " + c.month + " " + c.year + " name '" + name + "'";
      EXPECT_EQ(Fnv1a(SheetContent()), c.sheet) << date;
      EXPECT_EQ(Fnv1a(draws), c.draws) << date;
      EXPECT_EQ(Fnv1a(svg), c.svg) << date;
    }
  }
}

}  // namespace
}  // namespace numchart::testing
