#include "chart/qt/qimage_canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <string>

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
  for (char c = ' '; c <= '~'; ++c) {
    EXPECT_EQ(metrics.horizontalAdvance(QChar(QLatin1Char(c))), 7) << "glyph '" << c << "'";
  }
  EXPECT_GE(metrics.ascent() + metrics.descent(), 12);
  EXPECT_LE(metrics.ascent() + metrics.descent(), 15);
}

TEST(ChartFontTest, TextWidthIsSevenPixelsPerCharacter) {
  QImage image(640, 480, QImage::Format_RGB32);
  QImageCanvas canvas(image);
  const std::string printable = [] {
    std::string s;
    for (char c = ' '; c <= '~'; ++c) s += c;
    return s;
  }();
  for (const std::string& text : {std::string(), std::string("a"), std::string("3(12)"),
                                  std::string("2,9-pondelok-Neptun,Mesiac"), printable}) {
    EXPECT_EQ(canvas.TextWidth(text), 7 * static_cast<int>(text.size())) << text;
  }
}

}  // namespace
}  // namespace numchart
