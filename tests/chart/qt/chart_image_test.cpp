/*
 * Runs real calculations that paint onto a ChartImage and compares the resulting pictures pixel
 * for pixel with the background and with each other. A small host feeds the date in and passes the
 * run's reset and paint calls on to the image, while the fixture moves each test into its own
 * temporary directory. The remaining tests check the clock values that a chart is drawn with.
 */
#include "chart/qt/chart_image.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "run/calculation_run.h"
#include "chart/background.h"
#include "chart/qt/background_image.h"

namespace numchart {
namespace {

// A run host that draws onto a ChartImage, the way both programs do.
class ChartHost : public RunHost {
 public:
  // Keeps a reference to the chart, which must outlive the host, but owns its copies of the date
  // texts.
  ChartHost(ChartImage& chart, std::string day, std::string month, std::string year)
      : chart_(chart), day_(std::move(day)), month_(std::move(month)), year_(std::move(year)) {}
  std::string DayText() override { return day_; }
  std::string MonthText() override { return month_; }
  std::string YearText() override { return year_; }
  void ResetChart() override { chart_.Reset(); }
  // The clock is fixed so that two runs of one date give the same pixels. With the real time,
  // comparing a reused image with a fresh one could fail when the second changes.
  void PaintChart(Working&) override { chart_.Draw({"12:34:56", 2024}); }
  void ShowChart() override {}
  // Date errors are swallowed here, so a rejected date would show up only as an unexpected
  // picture.
  void ShowDateError(std::string_view, std::string_view) override {}
  void DateRejected() override {}

 private:
  ChartImage& chart_;
  std::string day_, month_, year_;
};

// The run writes its scratch files into the working directory.
class ChartImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    // mkdtemp replaces the six X in place, so the pattern has to be a string that can be written
    // to.
    std::string pattern = (std::filesystem::temp_directory_path() / "chart-image-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
  }
  // Goes back first, so that the process is not left standing in a directory that is then deleted.
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }
  // The host lives for one run while the chart belongs to the caller, so a second call draws on
  // the same image again.
  static void Run(ChartImage& chart, const char* d, const char* m, const char* y) {
    ChartHost host(chart, d, m, y);
    RunCalculation(host);
  }

 private:
  std::filesystem::path previous_, dir_;
};

TEST_F(ChartImageTest, StartsAsTheBackgroundAndDrawsOnItsOwnCopy) {
  ChartImage chart;
  EXPECT_EQ(chart.image(), BackgroundImage());
  Run(chart, "29", "12", "1975");
  EXPECT_NE(chart.image(), BackgroundImage());
  EXPECT_EQ(chart.image().size(), QSize(640, 480));
  // Compares with a background converted anew, which shows that drawing did not reach the shared
  // one.
  EXPECT_EQ(BackgroundImage(), ToQImage(ChartBackground()));
}

TEST_F(ChartImageTest, ASecondChartShowsNoTraceOfTheFirst) {
  ChartImage reused;
  Run(reused, "29", "12", "1975");
  // This copy keeps the first picture: a QImage shares its pixels only until one side is changed.
  const QImage first = reused.image();
  Run(reused, "5", "12", "1975");

  ChartImage fresh;
  Run(fresh, "5", "12", "1975");
  // Shows that the two dates really give different pictures. Otherwise the equality below could
  // hold even if traces of the first were left.
  EXPECT_NE(first, fresh.image());
  EXPECT_EQ(reused.image(), fresh.image());

  reused.Reset();
  EXPECT_EQ(reused.image(), BackgroundImage());
}

TEST(ChartClockTest, TakesTheTimeWithSecondsAndTheCalendarYearOfTheMoment) {
  struct Case { LocalMoment moment; int year; const char* minutesAndSeconds; };
  const Case cases[] = {{{2024, 12, 31, 23, 59, 59}, 2024, ":59:59"},
                        {{2025, 1, 1, 0, 0, 0}, 2025, ":00:00"},
                        {{1999, 6, 15, 7, 5, 9}, 1999, ":05:09"}};
  for (const Case& c : cases) {
    const ChartClock clock = ChartClockAt(c.moment);
    EXPECT_EQ(clock.year, c.year);
    // Only minutes and seconds are looked for, so the test leaves open how the hour is written.
    EXPECT_NE(clock.timeOfDay.find(c.minutesAndSeconds), std::string::npos) << clock.timeOfDay;
  }
}

TEST(LocalClockNowTest, IsTheClockOfOneMomentBetweenTwoReadings) {
  // The time and the year come from one reading: they match the chart clock
  // of a moment just before or just after.
  const QDateTime before = QDateTime::currentDateTime();
  const ChartClock clock = LocalClockNow();
  const QDateTime after = QDateTime::currentDateTime();
  const auto clockAt = [](const QDateTime& t) {
    return ChartClockAt({t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                         t.time().second()});
  };
  const ChartClock first = clockAt(before), last = clockAt(after);
  // The second may change between the readings, so either neighbour will do. Time and year are
  // compared as a pair, so a time from one moment with the year of another does not pass.
  const bool matches = (clock.timeOfDay == first.timeOfDay && clock.year == first.year) ||
                       (clock.timeOfDay == last.timeOfDay && clock.year == last.year);
  EXPECT_TRUE(matches) << clock.timeOfDay << " " << clock.year;
}

}  // namespace
}  // namespace numchart
