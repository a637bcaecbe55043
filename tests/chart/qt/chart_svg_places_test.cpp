// The Qt-free SVG read back as XML and set against the scalable canvas that
// draws the PDF: every text where the PDF has it, in the same face and size,
// and the face inside the file a real font with every printable character.
#include <QFontMetricsF>
#include <QRawFont>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "chart/background.h"
#include "chart/chart_fixture.h"
#include "chart/chart_svg.h"
#include "chart/label_font.h"
#include "chart/qt/qimage_canvas.h"
#include "chart/qt/scalable_canvas.h"

namespace numchart {
namespace {

// A text element with the attributes it and its group give it.
struct SvgText {
  QString text, fill, family;
  double fontSize = 0, xScale = 0, x = 0, y = 0;
};

struct SvgCell {
  double x, y, width, height;
};

struct ParsedSvg {
  QString error;
  QXmlStreamAttributes root;
  QString rootNamespace;
  std::vector<SvgText> texts;
  std::vector<SvgCell> cells;  // the white rectangles under the texts, not the ground
  QString style;
};

ParsedSvg Parse(const std::string& bytes) {
  ParsedSvg svg;
  QXmlStreamReader xml(QByteArray::fromStdString(bytes));
  QXmlStreamAttributes group;
  static const QRegularExpression matrix(QStringLiteral("^matrix\\(([-0-9.]+) 0 0 1 ([-0-9.]+) ([-0-9.]+)\\)$"));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("svg")) {
      svg.root = a;
      svg.rootNamespace = xml.namespaceUri().toString();
    }
    if (xml.name() == QLatin1String("g")) group = a;
    if (xml.name() == QLatin1String("style")) svg.style = xml.readElementText();
    if (xml.name() == QLatin1String("rect") && a.hasAttribute("x")) {
      svg.cells.push_back({a.value("x").toDouble(), a.value("y").toDouble(), a.value("width").toDouble(),
                           a.value("height").toDouble()});
    }
    if (xml.name() == QLatin1String("text")) {
      SvgText t;
      t.fill = a.value("fill").toString();
      t.family = group.value("font-family").toString();
      t.fontSize = group.value("font-size").toDouble();
      const QRegularExpressionMatch m = matrix.match(a.value("transform"));
      EXPECT_TRUE(m.hasMatch()) << a.value("transform").toString().toStdString();
      t.xScale = m.captured(1).toDouble();
      t.x = m.captured(2).toDouble();
      t.y = m.captured(3).toDouble();
      t.text = xml.readElementText();
      svg.texts.push_back(t);
    }
  }
  if (xml.hasError()) svg.error = xml.errorString();
  return svg;
}

class ChartSvgPlaces : public ::testing::Test {
 protected:
  ChartSvgPlaces() {
    // One text with everything that needs escaping, and a blank first.
    draws_.push_back({30, 440, FontColour::Black, " a<b & \"c\" 'd' > e"});
    svg_ = Parse(ChartSvg(draws_));
  }
  std::vector<DrawnText> draws_ = testing::Draw(testing::Sheet29121975());
  ParsedSvg svg_;
};

TEST_F(ChartSvgPlaces, ParsesAsSvgOf640By480Units) {
  ASSERT_TRUE(svg_.error.isEmpty()) << svg_.error.toStdString();
  EXPECT_EQ(svg_.rootNamespace, QLatin1String("http://www.w3.org/2000/svg"));
  EXPECT_EQ(svg_.root.value("viewBox"), QLatin1String("0 0 640 480"));
  EXPECT_EQ(svg_.root.value("width"), QLatin1String("640"));
  EXPECT_EQ(svg_.root.value("height"), QLatin1String("480"));
}

TEST_F(ChartSvgPlaces, LabelsStandWhereThePdfHasThemInTheSameFace) {
  const QFont& font = ScalableLabelFont();
  const QFontMetricsF metrics(font);
  // The scalable canvas shrinks the 100-pixel face to the capitals' height
  // and widens it to the labels' pitch.
  const double size = font.pixelSize() * kLabelCapHeight / metrics.capHeight();
  const double width = font.pixelSize() * kLabelPitch / metrics.horizontalAdvance(QLatin1Char('0'));
  const auto labels = BackgroundLabels();
  ASSERT_GE(svg_.texts.size(), labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const BackgroundLabel& l = labels[i];
    const SvgText& t = svg_.texts[i];
    SCOPED_TRACE(l.text);
    EXPECT_EQ(t.text, QLatin1String(l.text));
    // Qt gives the bearing in whole pixels of the 100-pixel face: within
    // one of them, widened.
    const double bearing = metrics.leftBearing(QLatin1Char(l.text[0])) * width / font.pixelSize();
    EXPECT_NEAR(t.x, l.x - bearing, width / font.pixelSize() + 0.001);
    EXPECT_EQ(t.y, l.y + kLabelCapHeight);
    EXPECT_NEAR(t.fontSize, size, 0.01);
    EXPECT_NEAR(t.fontSize * t.xScale, width, 0.01);
    EXPECT_TRUE(t.fill.isEmpty());
  }
}

TEST_F(ChartSvgPlaces, DrawnTextsStandOnTheirCellsWhereThePdfHasThemInTheirColour) {
  const QFontMetricsF metrics(ScalableChartFont());
  const double width = kChartFontSize * 7.0 / metrics.horizontalAdvance(QLatin1Char('0'));
  const std::size_t first = BackgroundLabels().size();
  ASSERT_EQ(svg_.texts.size(), first + draws_.size());
  ASSERT_EQ(svg_.cells.size(), draws_.size());
  for (std::size_t i = 0; i < draws_.size(); ++i) {
    const DrawnText& d = draws_[i];
    const SvgText& t = svg_.texts[first + i];
    const SvgCell& cell = svg_.cells[i];
    SCOPED_TRACE(d.text);
    EXPECT_EQ(t.text, QString::fromStdString(d.text));
    EXPECT_EQ(t.x, d.x);
    EXPECT_EQ(t.y, d.y + ChartAscent());
    EXPECT_EQ(t.fontSize, kChartFontSize);
    // Qt's advance is a 64th of a pixel off the face's own.
    EXPECT_NEAR(t.fontSize * t.xScale, width, 0.03);
    EXPECT_EQ(t.fill, d.colour == FontColour::Red ? QLatin1String("#f00") : QString());
    EXPECT_EQ(cell.x, d.x);
    EXPECT_EQ(cell.y, d.y);
    EXPECT_EQ(cell.width, ChartTextWidth(QString::fromStdString(d.text)));
    EXPECT_EQ(cell.height, ChartCellHeight());
  }
}

TEST_F(ChartSvgPlaces, TheFaceInsideIsAFontWithEveryPrintableCharacterNamedFirstEverywhere) {
  for (const SvgText& t : svg_.texts) {
    EXPECT_TRUE(t.family.startsWith(QLatin1String("'numchart-mono', "))) << t.family.toStdString();
  }
  static const QRegularExpression face(
      QStringLiteral("@font-face\\{font-family:'numchart-mono';font-weight:bold;src:url\\(data:font/woff2;base64,"
                     "([A-Za-z0-9+/=]+)\\) format\\('woff2'\\)\\}"));
  const QRegularExpressionMatch m = face.match(svg_.style);
  ASSERT_TRUE(m.hasMatch()) << svg_.style.left(200).toStdString();
  const QByteArray woff2 = QByteArray::fromBase64(m.captured(1).toLatin1());
  ASSERT_TRUE(woff2.startsWith("wOF2"));
  QRawFont raw(woff2, kChartFontSize);
  ASSERT_TRUE(raw.isValid());
  EXPECT_EQ(raw.familyName(), QLatin1String("numchart-mono"));
  EXPECT_EQ(raw.weight(), QFont::Bold);
  for (char c = ' '; c <= '~'; ++c) EXPECT_TRUE(raw.supportsCharacter(QLatin1Char(c))) << c;
  EXPECT_FALSE(raw.supportsCharacter(QChar(0xE1)));  // cut down: no a with acute
}

}  // namespace
}  // namespace numchart
