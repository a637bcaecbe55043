/*
 * Checks the fixed background of the chart pixel by pixel: the straight lines, the pyramid, the
 * circle, the emblem, the labels and the places that must stay empty for values. These tests read
 * the picture from ChartBackground() through a fixture and mostly measure it with InkBox(), which
 * finds the bounds of the black pixels in a rectangle. Two tests stand apart: one draws the emblem
 * alone at several sizes, the other passes a recording canvas to DrawBackground() and compares the
 * calls. The picture tests state their coordinates as numbers, so a moved line or label fails
 * there, while the recording test takes its labels and lines from the drawing tables and follows
 * such a change.
 */
#include "chart/background.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

#include "chart/label_font.h"
#include "chart/yin_yang.h"

namespace numchart {
namespace {

// Where ink is inside a rectangle (inclusive bounds); empty when none.
struct Box {
  // The start values lie beyond any coordinate of these pictures, so the first black pixel
  // replaces all four through min and max. With no ink, right stays -1, which is what empty()
  // tests.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
  bool operator==(const Box&) const = default;
};

// Lets a failed EXPECT_EQ print the bounds in readable form.
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "x " << b.left << "-" << b.right << ", y " << b.top << "-" << b.bottom;
}

// Both corners belong to the searched rectangle, and white and clear pixels do not count. The
// result never reaches past the rectangle, so callers search a margin around a figure to notice
// ink that sticks out.
Box InkBox(const MonoBitmap& b, int x0, int y0, int x1, int y1) {
  Box box;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (b.at(x, y) != Ink::Black) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

class BackgroundTest : public ::testing::Test {
 protected:
  const MonoBitmap& bg = ChartBackground();
  // Not the opposite of White(): a pixel of Ink::Clear is neither.
  bool Black(int x, int y) const { return bg.at(x, y) == Ink::Black; }
  bool White(int x, int y) const { return bg.at(x, y) == Ink::White; }
};

TEST_F(BackgroundTest, IsA640By480PictureOfOnlyWhiteAndBlack) {
  ASSERT_EQ(bg.width(), 640);
  ASSERT_EQ(bg.height(), 480);
  // Rules out Ink::Clear, which the emblem on its own does contain.
  for (Ink ink : bg.pixels()) ASSERT_TRUE(ink == Ink::White || ink == Ink::Black);
  EXPECT_EQ(bg, DrawBackground());  // drawing is deterministic
}

TEST_F(BackgroundTest, StraightLinesRunExactlyBetweenTheirEnds) {
  // Both ends belong to the line. Each line is level or upright with its start at the left or the
  // top; the walk below relies on that. The header rule starts at x = 0, so there is no pixel
  // before it to check.
  struct Straight { int x0, y0, x1, y1; bool whiteBeyondStart, whiteBeyondEnd; };
  const Straight cases[] = {
      {0, 23, 403, 23, false, true},  // header rule (starts at the picture's edge)
      // digit grid
      {465, 183, 465, 279, true, true}, {505, 183, 505, 279, true, true},
      {545, 183, 545, 279, true, true}, {585, 183, 585, 279, true, true},
      {465, 183, 585, 183, true, true}, {465, 215, 585, 215, true, true},
      {465, 247, 585, 247, true, true}, {465, 279, 585, 279, true, true},
      // level table
      {279, 317, 607, 317, true, true}, {279, 337, 607, 337, true, true},
      {279, 357, 607, 357, true, true}, {279, 377, 607, 377, true, true},
      {279, 397, 607, 397, true, true}, {279, 417, 607, 417, true, true},
      {279, 437, 607, 437, true, true},
      {279, 317, 279, 437, true, true}, {367, 317, 367, 437, true, true},
      {407, 317, 407, 437, true, true}, {455, 317, 455, 437, true, true},
      {527, 317, 527, 437, true, true}, {567, 317, 567, 437, true, true},
      {607, 317, 607, 437, true, true},
  };
  // A level or upright line is a rectangle one pixel thick, so this bounds check is exact
  // membership.
  auto onSomeLine = [&](int x, int y) {
    for (const Straight& s : cases) {
      if (x >= s.x0 && x <= s.x1 && y >= s.y0 && y <= s.y1) return true;
    }
    return false;
  };
  for (const Straight& s : cases) {
    SCOPED_TRACE(::testing::Message() << "line " << s.x0 << "," << s.y0 << " - " << s.x1 << "," << s.y1);
    // The step is (1, 0) for a level line and (0, 1) for an upright one. A line of a single point
    // would give (0, 0) and the loop would not end.
    const int dx = s.x1 > s.x0, dy = s.y1 > s.y0;
    for (int x = s.x0, y = s.y0; x <= s.x1 && y <= s.y1; x += dx, y += dy) {
      ASSERT_TRUE(Black(x, y)) << x << "," << y;
      // one pixel wide: across the line only crossing lines are black
      for (int side : {-1, 1}) {
        // Swapping dx and dy steps across the line. At (505, 183) on the top line of the grid, the
        // pixel below belongs to the upright line at x = 505 and is passed over, while the one
        // above must be white.
        const int nx = x + side * dy, ny = y + side * dx;
        if (!onSomeLine(nx, ny)) {
          EXPECT_TRUE(White(nx, ny)) << "thick at " << x << "," << y;
        }
      }
    }
    if (s.whiteBeyondStart) {
      EXPECT_TRUE(White(s.x0 - dx, s.y0 - dy));
    }
    if (s.whiteBeyondEnd) {
      EXPECT_TRUE(White(s.x1 + dx, s.y1 + dy));
    }
  }
}

TEST_F(BackgroundTest, PyramidLinesPassTheirCornersAndFollowTheirSlopes) {
  struct Slanted { int x0, y0, x1, y1; };
  const Slanted cases[] = {
      {527, 2, 434, 140}, {527, 2, 620, 140},    // outer triangle
      {527, 48, 466, 140}, {527, 48, 588, 140},  // inner triangle
      {496, 94, 527, 140}, {558, 94, 527, 140},  // the rhombus's lower sides
  };
  for (const Slanted& s : cases) {
    SCOPED_TRACE(::testing::Message() << "line " << s.x0 << "," << s.y0 << " - " << s.x1 << "," << s.y1);
    EXPECT_TRUE(Black(s.x0, s.y0));
    EXPECT_TRUE(Black(s.x1, s.y1));
    for (int y = s.y0; y <= s.y1; ++y) {
      // Where the exact line crosses this row; each line runs downwards, so the divisor is not
      // zero. For the first line, row 71 gives 527 - 93 * 69 / 138 = 480.5, rounded to 481, and
      // black at 480, 481 or 482 is accepted. Only the two ends must match exactly.
      const double ideal = s.x0 + double(s.x1 - s.x0) * (y - s.y0) / (s.y1 - s.y0);
      const int near = static_cast<int>(std::lround(ideal));
      EXPECT_TRUE(Black(near, y) || Black(near - 1, y) || Black(near + 1, y)) << "row " << y;
    }
  }
  for (int x = 434; x <= 620; ++x) {  // the shared base line
    EXPECT_TRUE(Black(x, 140)) << x;
    EXPECT_TRUE(White(x, 141)) << x;
  }
  EXPECT_TRUE(White(527, 1));   // nothing above the apex
  EXPECT_TRUE(White(433, 140)); // nor beyond the base corners
  EXPECT_TRUE(White(621, 140));
  EXPECT_TRUE(White(527, 141));
  // the rhombus and both small triangles are hollow
  for (auto [x, y] : {std::pair{527, 94}, {527, 60}, {496, 130}, {558, 130}, {470, 100}, {584, 100}}) {
    // The last two points lie between the outer and the inner triangle: on row 100 their left
    // sides run near x = 461 and x = 493, so 470 is in the gap.
    EXPECT_TRUE(White(x, y)) << x << "," << y;
  }
  // The area stops at x = 600 to stay clear of the emblem, which begins at 609; the right corner
  // of the base is checked above.
  EXPECT_TRUE(InkBox(bg, 420, 0, 600, 150).left == 434);
  EXPECT_TRUE(InkBox(bg, 420, 0, 600, 150).top == 2);
}

TEST_F(BackgroundTest, CircleOfTheTotalIs27PixelsAcrossAndHollow) {
  // A diameter of 27 from (432, 274) ends at 432 + 26 = 458 and 274 + 26 = 300. The search stops
  // at x = 462, short of the grid's first line at 465.
  EXPECT_EQ(InkBox(bg, 425, 265, 462, 302), (Box{432, 274, 458, 300}));
  for (auto [x, y] : {std::pair{432, 287}, {458, 287}, {445, 274}, {445, 300}}) {
    EXPECT_TRUE(Black(x, y)) << x << "," << y;
  }
  // inside white, symmetric, and each inner row crosses the outline twice
  for (int y = 275; y <= 299; ++y) {
    int runs = 0;
    for (int x = 432; x <= 458; ++x) {
      // The centre is (445, 287), so x mirrors to 890 - x and y to 574 - y: 432 pairs with 458,
      // and 274 with 300.
      EXPECT_EQ(bg.at(x, y), bg.at(890 - x, y)) << x << "," << y;
      EXPECT_EQ(bg.at(x, y), bg.at(x, 574 - y)) << x << "," << y;
      // Counts where black begins, so a filled row would give 1 instead of 2. The top and bottom
      // rows are left out because the outline is a single run there.
      if (Black(x, y) && !Black(x - 1, y)) ++runs;
    }
    EXPECT_EQ(runs, 2) << "row " << y;
  }
  // Two runs per row would still allow a thick outline; this keeps the middle 15 by 15 pixels
  // white.
  for (int y = 280; y <= 294; ++y) {
    for (int x = 438; x <= 452; ++x) EXPECT_TRUE(White(x, y)) << x << "," << y;
  }
}

TEST_F(BackgroundTest, YinYangEmblemFillsItsCornerWithBothHalvesAndDots) {
  // 31 pixels from x = 609 end at 639, the last column of the picture. The centre is (624, 15),
  // and the two dots sit 7 pixels to its left and right.
  EXPECT_EQ(InkBox(bg, 590, 0, 639, 40), (Box{609, 0, 639, 30}));
  // white plus in the black half, black plus in the white half
  for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    EXPECT_TRUE(White(617 + dx, 15 + dy)) << dx << "," << dy;
    EXPECT_TRUE(Black(631 + dx, 15 + dy)) << dx << "," << dy;
  }
  for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-2, 0}, {2, 0}}) {
    EXPECT_TRUE(Black(617 + dx, 15 + dy)) << dx << "," << dy;
    EXPECT_TRUE(White(631 + dx, 15 + dy)) << dx << "," << dy;
  }
  EXPECT_TRUE(Black(617, 24));  // lower left is black
  EXPECT_TRUE(White(631, 6));   // upper right is white
  // The same corners are Ink::Clear in YinYangEmblem(); on the background they must come out
  // white.
  EXPECT_TRUE(White(609, 0));   // corners outside the circle
  EXPECT_TRUE(White(639, 30));
  // the outline closes the white half on its outer side
  for (auto [x, y] : {std::pair{624, 0}, {639, 15}, {634, 4}}) EXPECT_TRUE(Black(x, y)) << x << "," << y;
}

TEST_F(BackgroundTest, LabelsStartAtTheirPlacesInAnEightPixelPitch) {
  // The place is that of the first ink, not of an empty cell margin: the box found must begin
  // exactly at x and y.
  struct Label { int x, y; const char* text; };
  const Label cases[] = {
      {31, 5, "Zadany datum:"},      {31, 35, "Osobnostne cislo:"}, {31, 51, "Karmicky sucet:"},
      {31, 67, "Karma:"},            {31, 83, "Vonkajsi tarot:"},   {31, 99, "Tarot duse:"},
      {31, 115, "Saturnov kriz:"},   {31, 131, "Den narodenia:"},   {31, 147, "Zvieratnik:"},
      {31, 163, "Nemenny zivel:"},   {31, 179, "Cinsky zvieratnik:"}, {31, 195, "Nemenny zivel:"},
      {31, 211, "Vas strom:"},       {31, 227, "Detstvo:"},         {31, 243, "Dospievanie:"},
      {31, 259, "Rozkvet:"},         {31, 275, "Rok premeny:"},     {31, 291, "Devatrocne zivotne cykly"},
      {31, 371, "Rocna vibracia:"},  {31, 387, "Tarot rastu:"},     {31, 404, "Uskalia:"},
      {465, 171, "1. mriezka"},      {287, 303, "Uroven"},          {375, 303, "den"},
      {407, 303, "mesiac"},          {464, 303, "rok"},             {535, 303, "KS"},
      {567, 303, "medzi"},           {287, 323, "mentalna"},        {287, 343, "duchovna"},
      {287, 363, "citliva"},         {287, 383, "vodcovska"},       {287, 403, "fyzicka"},
      {287, 423, "energicka"},
  };
  for (const Label& l : cases) {
    SCOPED_TRACE(l.text);
    const int len = static_cast<int>(std::strlen(l.text));
    // The margins to the left, above and to the right reveal ink outside the label's cells. For
    // "Karma:" at (31, 67) the search covers x 27 to 81 and y 65 to 76, and the last ink must lie
    // between x = 71 and 78.
    const Box box = InkBox(bg, l.x - 4, l.y - 2, l.x + 8 * len + 2, l.y + 9);
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(box.left, l.x);
    EXPECT_EQ(box.top, l.y);
    EXPECT_LE(box.right, l.x + 8 * len - 1);
    EXPECT_GE(box.right, l.x + 8 * (len - 1));  // the last character is inked too
    EXPECT_LE(box.bottom, l.y + kLabelCellHeight - 1);
    // capitals are 7 pixels high: a capital's column ends on the base line
    if (l.text[0] >= 'A' && l.text[0] <= 'Z') {
      // Seven columns hold the first character alone, as the next one starts at x + 8; a later
      // letter that reaches below the base line does not disturb the check.
      EXPECT_EQ(InkBox(bg, l.x, l.y, l.x + 6, l.y + 9).bottom, l.y + 6);
    }
  }
  // Walks the drawing table instead of the list above, so a label added only there is checked for
  // its glyphs too.
  for (const BackgroundLabel& l : BackgroundLabels()) {
    for (const char* p = l.text; *p; ++p) EXPECT_TRUE(HasLabelGlyph(*p)) << "'" << *p << "' in " << l.text;
  }
}

TEST_F(BackgroundTest, ValueSlotsAndTheAreaBelowTheTableAreEmpty) {
  // Bounds are inclusive and stop just short of the neighbouring ink. The left column's slots
  // start at x = 224 because its longest label, 24 characters from x = 31, can reach 222; they end
  // at 430, before the circle at 432.
  struct Area { int x0, y0, x1, y1; const char* what; };
  const Area cases[] = {
      {0, 438, 639, 479, "below the level table"},
      {144, 0, 403, 22, "date and time at the top"},
      {224, 25, 430, 300, "value slots of the left column"},
      {195, 302, 278, 479, "value slots beside the level table"},
      {466, 184, 504, 214, "first grid cell"},
      {368, 318, 406, 336, "first value cell of the level table"},
  };
  for (const Area& a : cases) EXPECT_TRUE(InkBox(bg, a.x0, a.y0, a.x1, a.y1).empty()) << a.what;
}

TEST(YinYangEmblemTest, ScalesWithClearCornersAndBothColours) {
  // Odd and even sizes, with 31 being the one on the chart. The divisions round down: for 31 the
  // black half is probed at (7, 23) and the white half at (23, 7).
  for (int d : {16, 31, 48, 256}) {
    SCOPED_TRACE(d);
    const MonoBitmap e = YinYangEmblem(d);
    ASSERT_EQ(e.width(), d);
    ASSERT_EQ(e.height(), d);
    EXPECT_EQ(e.at(0, 0), Ink::Clear);
    EXPECT_EQ(e.at(d - 1, d - 1), Ink::Clear);
    EXPECT_EQ(e.at(0, d / 2), Ink::Black);        // outline touches every side
    EXPECT_EQ(e.at(d / 2, 0), Ink::Black);
    EXPECT_EQ(e.at(d / 4, d * 3 / 4), Ink::Black);  // black half lower left
    EXPECT_EQ(e.at(d * 3 / 4, d / 4), Ink::White);  // white half upper right
  }
}

}  // namespace
}  // namespace numchart

namespace numchart {
namespace {

// Notes every figure in the order it is drawn.
class FigureLog : public FigureCanvas {
 public:
  void Line(int x0, int y0, int x1, int y1) override { Note("line", x0, y0, x1, y1); }
  void Circle(int left, int top, int diameter) override { Note("circle", left, top, diameter); }
  void Emblem(int left, int top, int diameter) override { Note("emblem", left, top, diameter); }
  void Label(int x, int y, std::string_view text) override { Note("label " + std::string(text), x, y); }
  std::vector<std::string> calls;

 private:
  // Builds one line per call, the name followed by each number after a space, such as "label
  // Karma: 31 67"; the expected lines below must use the same form.
  template <typename... Ints>
  void Note(const std::string& what, Ints... v) {
    std::string s = what;
    ((s += ' ' + std::to_string(v)), ...);
    calls.push_back(s);
  }
};

// Compares the complete list, so a missing, extra or reordered call fails: first the labels, then
// the lines, each in table order, then the circle and the emblem.
TEST(BackgroundSequenceTest, EverySurfaceGetsTheTablesInOneOrder) {
  FigureLog log;
  DrawBackground(log);
  std::vector<std::string> expected;
  for (const BackgroundLabel& l : BackgroundLabels())
    expected.push_back("label " + std::string(l.text) + ' ' + std::to_string(l.x) + ' ' + std::to_string(l.y));
  for (const BackgroundLine& l : BackgroundLines()) {
    expected.push_back("line " + std::to_string(l.x0) + ' ' + std::to_string(l.y0) + ' ' + std::to_string(l.x1) + ' ' +
                       std::to_string(l.y1));
  }
  // Left, top and diameter, matching the bounds that the picture tests measure for these two
  // figures.
  expected.push_back("circle 432 274 27");
  expected.push_back("emblem 609 0 31");
  EXPECT_EQ(log.calls, expected);
}

}  // namespace
}  // namespace numchart
