/*
 * Draws texts, labels, lines, circles and the emblem on an SvgCanvas and compares the SVG that
 * TakeElements returns, character by character. The fixture gives each test a new canvas over a
 * made-up font, whose round measurements let the expected matrices be worked out by hand. Drawing
 * calls gather elements in call order, and neighbours of a kind share one group with its common
 * attributes. TakeElements hands the elements over and leaves the canvas empty, so one test can
 * draw and take several times.
 */
#include "chart/svg_canvas.h"

#include <gtest/gtest.h>

#include "chart/background.h"

namespace numchart {
namespace {

// A face with round measurements: 600 of 1000 units wide, capitals 700
// high, 'Z' starting 75 units in.
SvgFont RoundFont() {
  // The bearings are indexed from the blank, so 'Z' (90 - 32) is entry 58.
  SvgFont font{"test-mono", "", "", 1000, 600, 700, {}};
  font.leftBearings['Z' - ' '] = 75;
  return font;
}

class SvgCanvasTest : public ::testing::Test {
 protected:
  // Must stay declared before canvas_: members are initialised in this order, and the canvas is
  // built from the font.
  SvgFont font_ = RoundFont();
  SvgCanvas canvas_{font_};
};

// The cell is 7 wide for each character and 14 high, and the base line lies 10 below its top:
// "5(14)" at y 30 has a cell of 35 and stands on 40. The width counts characters before escaping,
// so a<b & "c" takes 9 times 7 = 63. The colour holds until it is set again and reaches the text
// only, never the cell.
TEST_F(SvgCanvasTest, TextIsItsWhiteCellThenTheTextOnTheBaseLineNarrowedToThePitch) {
  canvas_.TextOut(215, 30, "5(14)");
  canvas_.SetFontColour(FontColour::Red);
  canvas_.TextOut(405, 1, "12:00:00");
  canvas_.SetFontColour(FontColour::Black);
  canvas_.TextOut(30, 302, "a<b & \"c\"");
  // 12 units high, the face is 7.2 wide: narrowed by 7/7.2.
  EXPECT_EQ(canvas_.TakeElements(),
            "<g font-family=\"'test-mono', 'Liberation Mono', 'Courier New', monospace\" font-weight=\"bold\" "
            "font-size=\"12\">\n"
            "<rect x=\"215\" y=\"30\" width=\"35\" height=\"14\" fill=\"#fff\"/>\n"
            "<text transform=\"matrix(0.9722 0 0 1 215 40)\">5(14)</text>\n"
            "<rect x=\"405\" y=\"1\" width=\"56\" height=\"14\" fill=\"#fff\"/>\n"
            "<text fill=\"#f00\" transform=\"matrix(0.9722 0 0 1 405 11)\">12:00:00</text>\n"
            "<rect x=\"30\" y=\"302\" width=\"63\" height=\"14\" fill=\"#fff\"/>\n"
            "<text transform=\"matrix(0.9722 0 0 1 30 312)\">a&lt;b &amp; &quot;c&quot;</text>\n"
            "</g>\n");
  // A second take finds nothing, which the loops over cases in other tests rely on.
  EXPECT_EQ(canvas_.TakeElements(), "");
}

TEST_F(SvgCanvasTest, TextsKeepTheirBlanksWhereAViewerWouldDropOrMergeThem) {
  // Blanks need keeping at either end, when doubled, or when one is a tab; single blanks between
  // words do not.
  const struct { const char* text; bool keeps; } cases[] = {
      {"zem(-),voda(-)", false}, {"1. od r. 2002 - 27 r.: 5(14)", false}, {" ohen(+),drevo(-)", true},
      {"7 ", true}, {"3  4", true}, {"a\tb", true}};
  for (const auto& c : cases) {
    canvas_.TextOut(0, 0, c.text);
    canvas_.Label(0, 0, c.text);
    const std::string elements = canvas_.TakeElements();
    int kept = 0, texts = 0;
    for (auto at = elements.find("<text "); at != std::string::npos; at = elements.find("<text ", at + 1)) {
      ++texts;
      // 27 is the length of the compared opening, its closing blank included; it must change with
      // that literal.
      kept += elements.compare(at, 27, "<text xml:space=\"preserve\" ") == 0;
    }
    EXPECT_EQ(texts, 2) << c.text;
    // TextOut and Label each write one text, so both must carry the attribute or neither.
    EXPECT_EQ(kept, c.keeps ? 2 : 0) << c.text;
  }
}

TEST_F(SvgCanvasTest, TextWidthIsThePitchTimesTheCharactersAndEmptyTextsDrawNothing) {
  EXPECT_EQ(canvas_.TextWidth("2,9-pondelok"), 84);
  // 13 bytes but 11 characters, as the narrow no-break space takes three bytes: 11 times 7 is 77.
  EXPECT_EQ(canvas_.TextWidth("12:00:00\xE2\x80\xAFPM"), 77);
  // Not even the white cell or an empty group may be left behind.
  canvas_.TextOut(10, 10, "");
  canvas_.Label(10, 10, "");
  EXPECT_EQ(canvas_.TakeElements(), "");
}

// The base line is y + 7, so 5 gives 12 and 171 gives 178. The '1' has no bearing set and stays at
// 465, while the 'Z' moves back from 31 to 30. Unlike TextOut, a label puts no white cell under
// itself.
TEST_F(SvgCanvasTest, LabelsStartTheirInkAtXWithCapitalsFromYAndStandTheirPitchApart) {
  canvas_.Label(31, 5, "Zadany datum:");
  canvas_.Label(465, 171, "1. mriezka");
  // Capitals 7 high: a face of 10; 8 apart: widened by 8/6. 'Z' starts its
  // ink 75 units in, 1 unit once widened.
  EXPECT_EQ(canvas_.TakeElements(),
            "<g font-family=\"'test-mono', 'Liberation Mono', 'Courier New', monospace\" font-weight=\"bold\" "
            "font-size=\"10\">\n"
            "<text transform=\"matrix(1.3333 0 0 1 30 12)\">Zadany datum:</text>\n"
            "<text transform=\"matrix(1.3333 0 0 1 465 178)\">1. mriezka</text>\n"
            "</g>\n");
}

// Half a unit is added to line ends, so that a stroke one unit wide fills whole cells. The
// circle's 27 is its full width: centre 432 + 13.5 = 445.5, radius (27 - 1) / 2 = 13, the stroke
// adding the last half on each side. The text closes the figures' group, and the line after it
// opens a new one, which keeps the drawing order.
TEST_F(SvgCanvasTest, FiguresRunThroughTheCellCentresInOneGroupUntilATextComes) {
  canvas_.Line(0, 23, 403, 23);
  canvas_.Circle(432, 274, 27);
  canvas_.TextOut(439, 280, "7");
  canvas_.Line(465, 183, 465, 279);
  EXPECT_EQ(canvas_.TakeElements(),
            "<g fill=\"none\" stroke=\"#000\" stroke-linecap=\"square\">\n"
            "<line x1=\"0.5\" y1=\"23.5\" x2=\"403.5\" y2=\"23.5\"/>\n"
            "<circle cx=\"445.5\" cy=\"287.5\" r=\"13\"/>\n"
            "</g>\n"
            "<g font-family=\"'test-mono', 'Liberation Mono', 'Courier New', monospace\" font-weight=\"bold\" "
            "font-size=\"12\">\n"
            "<rect x=\"439\" y=\"280\" width=\"7\" height=\"14\" fill=\"#fff\"/>\n"
            "<text transform=\"matrix(0.9722 0 0 1 439 290)\">7</text>\n"
            "</g>\n"
            "<g fill=\"none\" stroke=\"#000\" stroke-linecap=\"square\">\n"
            "<line x1=\"465.5\" y1=\"183.5\" x2=\"465.5\" y2=\"279.5\"/>\n"
            "</g>\n");
}

// Order matters, as later elements cover earlier ones. The black path bulges up on the left and is
// cut back on the right, so the white dot lies on black and the black dot on white. The outline's
// radius is 15, its stroke reaching 15.5; the filled shapes switch off the stroke they would
// inherit from the group.
TEST_F(SvgCanvasTest, EmblemIsAWhiteDiscItsBlackHalfTheTwoDotsAndTheOutline) {
  canvas_.Emblem(609, 0, 31);
  // Centre (624.5, 15.5), radius 15.5; the S-curve's arcs of half that
  // radius; the dots 7 either side, 1.5 across, where the pixel emblem has
  // them.
  EXPECT_EQ(canvas_.TakeElements(),
            "<g fill=\"none\" stroke=\"#000\" stroke-linecap=\"square\">\n"
            "<circle cx=\"624.5\" cy=\"15.5\" r=\"15.5\" fill=\"#fff\" stroke=\"none\"/>\n"
            "<path d=\"M609 15.5A15.5 15.5 0 0 0 640 15.5A7.75 7.75 0 0 1 624.5 15.5A7.75 7.75 0 0 0 609 15.5Z\" "
            "fill=\"#000\" stroke=\"none\"/>\n"
            "<circle cx=\"617.5\" cy=\"15.5\" r=\"1.5\" fill=\"#fff\" stroke=\"none\"/>\n"
            "<circle cx=\"631.5\" cy=\"15.5\" r=\"1.5\" fill=\"#000\" stroke=\"none\"/>\n"
            "<circle cx=\"624.5\" cy=\"15.5\" r=\"15\"/>\n"
            "</g>\n");
}

}  // namespace
}  // namespace numchart
