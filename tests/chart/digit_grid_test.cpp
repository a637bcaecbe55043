#include "chart/digit_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "chart_fixture.h"
#include "numerology/digit_counts.h"

namespace numchart::testing {
namespace {

constexpr auto B = FontColour::Black;
constexpr auto R = FontColour::Red;

// Runs the two counting passes and the grid over a Sheet of the three lines
// they read: "<" digits, ">" line and "~" line.
class DigitGrid : public ::testing::Test {
 protected:
  void Run(const std::string& dateDigits, const std::string& karmic) {
    SheetReset();
    SheetAppend("1.1.1# A B #\r\n<" + dateDigits + "#\r\n>" + dateDigits + karmic + "#\r\n~" + karmic + " #");
    WriteSaturnCrossLine();
    DrawDigitGrid(canvas, ReadDigitGrid());
  }

  std::vector<DrawnText> Cell(int x, int y) const {
    std::vector<DrawnText> out;
    for (const auto& d : canvas.Draws()) {
      if (d.x >= x && d.x < x + 40 && d.y <= y && d.y > y - 32 && d.text.size() == 1) out.push_back(d);
    }
    return out;
  }

  std::string TextAt(int x, int y) const {
    for (const auto& d : canvas.Draws()) {
      if (d.x == x && d.y == y) return d.text;
    }
    return "<none>";
  }

  RecordingCanvas canvas = BlackCanvas();
};

TEST_F(DigitGrid, CountsDateDigitsPairsAndKarmicDigits) {
  Run("10101990", "321");
  EXPECT_EQ(DigitCounts[1], 4);
  EXPECT_EQ(DateDigitCounts[1], 3);
  EXPECT_EQ(DigitCounts[9], 2);
  EXPECT_EQ(DigitCounts[10], 2);
  EXPECT_EQ(DigitCounts[90], 1);
  EXPECT_EQ(DigitCounts[2], 1);
  EXPECT_EQ(DigitCounts[3], 1);
  EXPECT_EQ(DateDigitCounts[2], 0);
}

TEST_F(DigitGrid, DateCopiesBlackKarmicCopiesRedZerosContinueTheRow) {
  Run("10101990", "321");
  const std::vector<DrawnText> ones = {
      {467, 262, B, "1"}, {475, 262, B, "1"}, {483, 262, B, "1"},
      {491, 262, R, "1"}, {499, 262, B, "0"}, {467, 250, B, "0"},  // sixth copy opens a row 12 px higher
  };
  EXPECT_EQ(Cell(467, 262), ones);
  const std::vector<DrawnText> nines = {{547, 198, B, "9"}, {555, 198, B, "9"}, {563, 198, B, "0"}};
  EXPECT_EQ(Cell(547, 198), nines);
  EXPECT_EQ(Cell(467, 230), (std::vector<DrawnText>{{467, 230, R, "2"}}));
  EXPECT_EQ(Cell(467, 198), (std::vector<DrawnText>{{467, 198, R, "3"}}));
  EXPECT_TRUE(Cell(507, 262).empty());
}

TEST_F(DigitGrid, ZerosOfTheKarmicSumAreNeverCounted) {
  Run("3333", "330");  // "!" line 3(30)
  EXPECT_EQ(DigitCounts[3], 6);
  EXPECT_EQ(DigitCounts[30], 0);
  const auto threes = Cell(467, 198);
  ASSERT_EQ(threes.size(), 6u);
  EXPECT_EQ(threes[3].colour, B);
  EXPECT_EQ(threes[4], (DrawnText{499, 198, R, "3"}));
  EXPECT_EQ(threes[5], (DrawnText{467, 186, R, "3"}));
}

struct SumCase {
  const char* date;
  const char* karmic;
  // Left, middle and right column; top, middle and bottom row; rising and
  // falling diagonal; total; the "|" line.
  const char *left, *middle, *right, *top, *midRow, *bottom, *rising, *falling, *total, *bar;
};

TEST_F(DigitGrid, SumsUseTwentyTwoAndFortyFourForExactlyTwoCopies) {
  const SumCase cases[] = {
      {"29121975", "936", "9(27)", "2(11)", "7(34)", "9(36)", "9(27)", "9", "7(34)", "6(15)", "45", "| 44,9,11 "},
      // Two 2s: 22 in the left column and middle row; three 2s: 6.
      {"22", "4", "4(22)", "4", "0", "0", "4(22)", "4", "0", "0", "16", "| 0,4,4 "},
      {"222", "6", "6", "6", "0", "6", "6", "0", "0", "0", "24", "| 0,6,6 "},
      // Two 4s: 44 in the middle column and bottom row, plain 8 in the "|" line.
      {"44", "8", "0", "8(44)", "8", "0", "8", "8(44)", "0", "0", "32", "| 0,8,8 "},
      {"1", "1", "2", "0", "0", "0", "0", "2", "2", "0", "4", "| 2,0,0 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    canvas = BlackCanvas();
    Run(c.date, c.karmic);
    EXPECT_EQ(TextAt(465, 280), c.left);
    EXPECT_EQ(TextAt(505, 280), c.middle);
    EXPECT_EQ(TextAt(545, 280), c.right);
    EXPECT_EQ(TextAt(595, 192), c.top);
    EXPECT_EQ(TextAt(595, 224), c.midRow);
    EXPECT_EQ(TextAt(595, 256), c.bottom);
    EXPECT_EQ(TextAt(595, 168), c.rising);
    EXPECT_EQ(TextAt(595, 280), c.falling);
    EXPECT_EQ(TextAt(439, 280), c.total);
    EXPECT_TRUE(SheetContent().ends_with(std::string("\r\n") + c.bar)) << SheetContent();
  }
}

TEST_F(DigitGrid, CraftedFloodOfOneDigitStopsDrawingAboveTheImage) {
  Run(std::string(2000, '9'), "9");
  EXPECT_EQ(DigitCounts[9], 2001);
  std::vector<DrawnText> nines;
  for (const auto& d : canvas.Draws()) {
    if (d.text == "9") nines.push_back(d);
  }
  // Rows from y = 198 up to y = -6, the last that still shows its lower half.
  ASSERT_EQ(nines.size(), 18u * 5u);
  EXPECT_EQ(nines.back(), (DrawnText{579, -6, B, "9"}));
}

}  // namespace
}  // namespace numchart::testing
