// The module's chart call, natively: every output equal to what the command
// line's own chart call gives for the same fields and clock, and a failing
// file operation an IoError after which the next chart is whole again.
#include "app/web/web_render.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app/cli/render_job.h"
#include "chart/chart_svg.h"
#include "chart/recording_canvas.h"
#include "files/file_faults.h"
#include "files/io_error.h"
#include "support/scratch_dir.h"

namespace numchart::test {
namespace {

const ChartClock kClock{"12:00:00", 2024};

web::WebRenderResult Web(const std::string& day, const std::string& month, const std::string& year) {
  return web::RenderForWeb({day, month, year, kClock, {}});
}

TEST(RenderForWeb, GivesTheCommandLinesOutputsForTheSameDate) {
  testing_support::ScratchDir dir;
  const struct {
    std::string day, month, year;
  } dates[] = {
      {"29", "12", "1975"}, {"05", "03", "1980"}, {"29", "2", "2000"}, {"11", "2", "2051"},
      {"", "", ""},         {"32", "13", "1975"}, {"30", "2", "2000"}, {"1", "1", "1"},
  };
  for (const auto& d : dates) {
    SCOPED_TRACE(d.day + "." + d.month + "." + d.year);
    // Draws and working recorded, as --draws and --readings ask for them.
    const cli::RenderRequest request{d.day, d.month, d.year, kClock, true, true};
    const cli::RenderResult cli = cli::RenderChart(request);
    const web::WebRenderResult web = Web(d.day, d.month, d.year);
    EXPECT_EQ(web.sheet, cli.sheet);
    EXPECT_EQ(web.draws, cli.draws);
    EXPECT_EQ(web.svg, ChartSvg(cli.chart.draws()));
    EXPECT_EQ(web.readings, cli::ReadingsJsonOf(request, cli).toStdString());
    EXPECT_EQ(web.rejected, cli.rejected);
    std::vector<std::string> messages;
    for (const QString& m : cli.messages) messages.push_back(m.toStdString());
    EXPECT_EQ(web.messages, messages);
  }
}

TEST(RenderForWeb, AFailingFileOperationThrowsAndTheNextChartIsWhole) {
  testing_support::ScratchDir dir;
  file_faults::Reset();
  const web::WebRenderResult baseline = Web("29", "12", "1975");
  const std::int64_t operations = file_faults::Count();
  ASSERT_GT(operations, 100);
  for (std::int64_t n : {std::int64_t{1}, std::int64_t{2}, operations / 2, operations}) {
    SCOPED_TRACE(n);
    file_faults::Arm(n);
    try {
      Web("29", "12", "1975");
      ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.osText(), std::strerror(EIO));
    }
    file_faults::Disarm();
    const web::WebRenderResult next = Web("29", "12", "1975");
    EXPECT_EQ(next.sheet, baseline.sheet);
    EXPECT_EQ(next.draws, baseline.draws);
    EXPECT_EQ(next.svg, baseline.svg);
    EXPECT_EQ(next.readings, baseline.readings);
    EXPECT_TRUE(next.messages.empty());
  }
  file_faults::Reset();
}

}  // namespace
}  // namespace numchart::test
