/*
 * Checks how numbers are spread over the rows of the level table by recording what is drawn.
 * Values are placed either straight through PlaceLevelEntry or by loading sheet text, reading it
 * with ReadLevelTable and drawing the result. Both ways share the global LevelRowCount, whose
 * counts decide how far right the next entry of a row goes, so a test that places entries directly
 * has to zero it first.
 */
#include "chart/level_table.h"

#include <gtest/gtest.h>

#include <string>

#include "chart_fixture.h"

namespace numchart::testing {
namespace {

constexpr auto B = FontColour::Black;

TEST(PlaceLevelEntry, EachValueGoesToItsRowsAndEachRowCountsOnItsOwn) {
  // Each value is paired with the y of its rows, in drawing order. 10 and -1 have no row, so they
  // must draw nothing.
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {340}}, {1, {380}}, {2, {340, 360}}, {3, {320}}, {4, {400}}, {5, {380}},
      {6, {360}}, {7, {340, 360, 400, 420}}, {8, {320, 380, 420}}, {9, {320, 340, 420}}, {11, {360}},
      {10, {}}, {-1, {}},
  };
  for (const auto& [value, rows] : cases) {
    // The counts outlive a call. Without this, value 2 would find the entry value 0 left in row
    // 340 and stand at 121 instead of 107.
    for (auto& c : LevelRowCount) c = 0;
    RecordingCanvas canvas = BlackCanvas();
    PlaceLevelEntry(canvas, 100, value, "v,");
    std::vector<int> got;
    for (const auto& d : canvas.Draws()) {
      EXPECT_EQ(d.x, 107) << value;
      got.push_back(d.y);
    }
    EXPECT_EQ(got, rows) << value;
  }
  // A second entry of a row stands two character widths after the first.
  for (auto& c : LevelRowCount) c = 0;
  RecordingCanvas canvas = BlackCanvas();
  PlaceLevelEntry(canvas, 100, 2, "2,");
  PlaceLevelEntry(canvas, 100, 6, "6,");
  // 2 went to rows 340 and 360, so 6 finds row 360 taken once: 100 + 7 + 14 = 121.
  EXPECT_EQ(canvas.Draws().back(), (DrawnText{121, 360, B, "6,"}));
}

struct ColumnCase {
  const char* name;
  const char* head;
  const char* karmic;  // "!" line
  int x0;              // the column checked
  // Compared as a list, so the order of drawing counts as well as the places.
  std::vector<DrawnText> expected;
};

// A number is split into digits, except 11, which is one entry: day 05 gives 0 and 5, day 11 gives
// a single "11,". For day 29, the 2 takes rows 340 and 360, so the 9 stands at 374 in rows 320 and
// 420 but at 388 in row 340.
const ColumnCase kColumns[] = {
    {"Day11", "11.5.1990# A B #", "!8(26)#", 367, {{374, 360, B, "11,"}}},
    {"Month11", "3.11.1990# A B #", "!6(24)#", 407, {{414, 360, B, "11,"}}},
    {"Day05", "05.3.1975# A B #", "!3(30)#", 367, {{374, 340, B, "0,"}, {374, 380, B, "5,"}}},
    {"Day29", "29.12.1975# A B #", "!9(36)#", 367,
     {{374, 340, B, "2,"}, {374, 360, B, "2,"}, {374, 320, B, "9,"}, {388, 340, B, "9,"}, {374, 420, B, "9,"}}},
    // 7 fills four rows; 5 then lands at the second place of vodcovska only.
    {"Year1975", "29.12.1975# A B #", "!9(36)#", 455,
     {{462, 380, B, "1,"}, {462, 320, B, "9,"}, {462, 340, B, "9,"}, {462, 420, B, "9,"},
      {476, 340, B, "7,"}, {462, 360, B, "7,"}, {462, 400, B, "7,"}, {476, 420, B, "7,"}, {476, 380, B, "5,"}}},
    {"KarmicSum2", "1.1.2007# A B #", "!2(11)#", 527, {{534, 340, B, "2,"}, {534, 360, B, "2,"}}},
    {"Between11", "1.1.2007# A B #", "!2(11)#", 567, {{574, 360, B, "11,"}}},
    {"Between36", "29.12.1975# A B #", "!9(36)#", 567,
     {{574, 320, B, "3,"}, {574, 360, B, "6,"}}},
    {"NoParentheses", "1.1.2000# A B #", "!4#", 567, {}},
    {"KarmicSumAlone", "1.1.2000# A B #", "!4#", 527, {{534, 400, B, "4,"}}},
};

class LevelColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(LevelColumns, HoldExactlyTheirEntries) {
  const auto& c = GetParam();
  SheetReset();
  SheetAppend(std::string(c.head) + "\r\n" + c.karmic + "\r\n] 4-Zajac,drevo(-) drevo(-) #");
  RecordingCanvas canvas = BlackCanvas();
  DrawLevelTable(canvas, ReadLevelTable());
  const int columns[] = {367, 407, 455, 527, 567, 640};
  // The column ends where the next one starts, and 640, the image width, closes the last. x0 must
  // be below 640, or there is no next element to read.
  const int* next = std::upper_bound(std::begin(columns), std::end(columns), c.x0);
  std::vector<DrawnText> got;
  for (const auto& d : canvas.Draws()) {
    if (d.x > c.x0 && d.x < *next) got.push_back(d);
  }
  EXPECT_EQ(got, c.expected);
  // The cursor stays before the "]" line, which the renderer reads next.
  EXPECT_TRUE(SheetSkipPast(']'));
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelColumns, ::testing::ValuesIn(kColumns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelTable, EntriesPastTheRightEdgeOfTheImageAreNotDrawn) {
  SheetReset();
  // 400 digits are far more than a row can hold: at 14 pixels an entry, 640 pixels take about 45.
  SheetAppend(std::string(400, '1') + "# A B #\r\n!1#");
  RecordingCanvas canvas = BlackCanvas();
  DrawLevelTable(canvas, ReadLevelTable());
  // With no draws at all, the loop below would pass without checking anything.
  ASSERT_FALSE(canvas.Draws().empty());
  for (const auto& d : canvas.Draws()) EXPECT_LT(d.x, 640);
  EXPECT_EQ(LevelRowCount[3], 1);  // the KS column counted its own entry afresh
}

}  // namespace
}  // namespace numchart::testing
