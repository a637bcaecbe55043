/*
 * Holds the Qt canvas to a fixed text cell, 7 pixels wide per character, that other outputs also
 * rely on. The font's metrics are checked first, then the pixels that TextOut leaves on a black
 * picture: a white cell, text in the chosen colour, and nothing changed around it. The last test
 * samples the background image that charts are drawn on.
 */
#include "chart/qt/qimage_canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <string>

#include "chart/chart_cell.h"
#include "chart/qt/background_image.h"

namespace numchart {
namespace {

TEST(ChartFontTest, ResolvesToABoldFixedPitchFaceWithWholePixelAdvances) {
  WarmChartFont();
  const QFontInfo info(ChartFont());
  EXPECT_TRUE(info.bold());
  EXPECT_TRUE(info.fixedPitch()) << info.family().toStdString();
  EXPECT_EQ(info.pixelSize(), 12);

  const QFontMetrics metrics(ChartFont());
  EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("a")), 7);
  // Covers all 95 printable ASCII characters, since a single glyph of another width would shift
  // the text after it.
  for (char c = ' '; c <= '~'; ++c) {
    EXPECT_EQ(metrics.horizontalAdvance(QChar(QLatin1Char(c))), 7) << "glyph '" << c << "'";
  }
  // The cell every output keeps, the SVG too.
  EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('0')), kChartPitch);
  EXPECT_EQ(ChartAscent(), kChartAscent);
  EXPECT_EQ(ChartCellHeight(), kChartCellHeight);
}

TEST(ChartFontTest, TextWidthIsSevenPixelsPerCharacter) {
  QImage image(640, 480, QImage::Format_RGB32);
  QImageCanvas canvas(image);
  const std::string printable = [] {
    std::string s;
    for (char c = ' '; c <= '~'; ++c) s += c;
    return s;
  }();
  // The widths run from 0 for the empty text, through 35 for "3(12)", to 665 for all printable
  // characters, which is wider than the image.
  for (const std::string& text : {std::string(), std::string("a"), std::string("3(12)"),
                                  std::string("2,9-pondelok-Neptun,Mesiac"), printable}) {
    EXPECT_EQ(canvas.TextWidth(text), 7 * static_cast<int>(text.size())) << text;
  }
}

// TextOut on a black picture, so that the opaque cell shows.
class TextOutTest : public ::testing::Test {
 protected:
  TextOutTest() : image(640, 480, QImage::Format_RGB32) { image.fill(Qt::black); }
  QImage image;
  const QFontMetrics metrics{ChartFont()};
  // Ascent and descent only: the line spacing a font may add is not part of the cell.
  int cellHeight() const { return metrics.ascent() + metrics.descent(); }
};

TEST_F(TextOutTest, FillsTheCellFromItsTopLeftCornerAndDrawsInTheFontColour) {
  struct Case { int x, y; FontColour colour; const char* text; QRgb pen; };
  const Case cases[] = {
      {215, 30, FontColour::Black, "HEH", qRgb(0, 0, 0)},
      {144, 1, FontColour::WindowText, "29.12.1975", qRgb(0, 0, 0)},  // the window text of the stored form
      {300, 5, FontColour::Red, "TIME", qRgb(255, 0, 0)},
      {0, 0, FontColour::Black, "E", qRgb(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The picture is shared by the cases, so the previous cell has to be wiped before the
    // surroundings are checked.
    image.fill(Qt::black);
    QImageCanvas canvas(image);
    canvas.SetFontColour(c.colour);
    canvas.TextOut(c.x, c.y, c.text);
    const int w = 7 * static_cast<int>(std::string(c.text).size());
    const QRgb pen = c.pen;
    // Outside the cell nothing changed.
    const QRect cell(c.x, c.y, w, cellHeight());
    // Walks the cell and a border one pixel wide around it. At position 0 there is no pixel to the
    // left or above, hence the lower limit.
    for (int y = std::max(0, c.y - 1); y <= c.y + cellHeight(); ++y) {
      for (int x = std::max(0, c.x - 1); x <= c.x + w; ++x) {
        if (!cell.contains(x, y)) {
          EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
        }
      }
    }
    // Inside: white ground, the pen colour at full strength somewhere, and
    // capitals that stand on the base line at y + ascent.
    bool penSeen = false;
    // Start values outside the picture, so the first inked pixel replaces both. If nothing is
    // inked, inkBottom stays -1 and the base line check fails.
    int inkTop = 1 << 20, inkBottom = -1;
    for (int y = c.y; y < c.y + cellHeight(); ++y) {
      for (int x = c.x; x < c.x + w; ++x) {
        const QRgb p = image.pixel(x, y);
        if (p == pen) penSeen = true;
        // Any pixel that is not pure white counts as ink, including the soft edges of the letters.
        if (p != qRgb(255, 255, 255)) {
          inkTop = std::min(inkTop, y);
          inkBottom = std::max(inkBottom, y);
        }
        // every pixel lies between white and the pen colour
        EXPECT_GE(qRed(p), qRed(pen));
        EXPECT_GE(qGreen(p), qGreen(pen));
        EXPECT_GE(qBlue(p), qBlue(pen));
      }
    }
    EXPECT_TRUE(penSeen);
    EXPECT_GT(inkTop, c.y);  // the cell holds the space above the capitals
    // The base line is the boundary below this row, so the last inked row is one less than y +
    // ascent.
    EXPECT_EQ(inkBottom, c.y + metrics.ascent() - 1);
  }
}

TEST_F(TextOutTest, LaterTextCoversEarlierTextInItsCell) {
  QImageCanvas canvas(image);
  canvas.TextOut(10, 10, "8888");
  // Blanks have no ink, so only the opaque white cell can cover the old digits. Four of them are
  // 28 pixels wide, which is x 10 to 37.
  canvas.TextOut(10, 10, "    ");
  for (int y = 10; y < 10 + cellHeight(); ++y) {
    for (int x = 10; x < 38; ++x) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  }
}

TEST(BackgroundImageTest, IsTheBlackAndWhiteBackgroundAsRgb32) {
  const QImage& bg = BackgroundImage();
  // The samples below use fixed coordinates, which are valid only if the size is right.
  ASSERT_EQ(bg.size(), QSize(640, 480));
  EXPECT_EQ(bg.format(), QImage::Format_RGB32);
  EXPECT_EQ(bg.pixel(0, 23), qRgb(0, 0, 0));     // header rule
  EXPECT_EQ(bg.pixel(0, 24), qRgb(255, 255, 255));
  EXPECT_EQ(bg.pixel(617, 15), qRgb(255, 255, 255));  // white dot in the black half
  EXPECT_EQ(bg.pixel(631, 15), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace numchart
