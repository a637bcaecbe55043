/*
 * Checks the SVG made from a chart's drawn texts by searching the finished string, without an XML
 * parser. The fixture draws one known date and turns it into an SVG that its tests share. They
 * cover the document's frame, the order and colour of its texts, and the embedded font with its
 * licence. Two tests outside the fixture check the background without any draws and the
 * measurements of the font.
 */
#include "chart/chart_svg.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/background.h"
#include "chart/chart_fixture.h"
#include "chart/svg_font.h"
#include "chart/xml_text.h"

namespace numchart {
namespace {

// Uses the library's own escaping, so these tests check where a text stands and not how it is
// escaped.
std::string Escaped(std::string_view text) {
  std::string out;
  AppendXmlText(out, text);
  return out;
}

int Count(const std::string& s, std::string_view part) {
  int n = 0;
  for (auto at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
  return n;
}

// The order of the members matters: svg_ is built from draws_, and members are initialised as
// declared. Inside numchart the plain name testing means numchart::testing, so GoogleTest's own
// needs the leading colons.
class ChartSvgTest : public ::testing::Test {
 protected:
  const std::vector<DrawnText> draws_ = testing::Draw(testing::Sheet29121975());
  const std::string svg_ = ChartSvg(draws_);
};

TEST_F(ChartSvgTest, IsOneDocumentOf640By480UnitsOnWhite) {
  // A backward search that may start only at position 0 is a test for a prefix.
  EXPECT_EQ(svg_.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
  const std::string root = svg_.substr(0, svg_.find(">\n", svg_.find("<svg")));
  EXPECT_NE(root.find(" width=\"640\" height=\"480\" viewBox=\"0 0 640 480\""), std::string::npos) << root;
  EXPECT_NE(svg_.find("<rect width=\"640\" height=\"480\" fill=\"#fff\"/>"), std::string::npos);
  EXPECT_EQ(svg_.substr(svg_.size() - 7), "</svg>\n");
  EXPECT_EQ(ChartSvg(draws_), svg_);  // the same bytes every time
  EXPECT_LE(svg_.size(), 40u * 1024) << "the SVG with its face";
}

TEST_F(ChartSvgTest, EveryDrawnTextAndLabelIsATextElementInOrder) {
  std::size_t at = 0;
  int texts = 0;
  const auto expectNext = [&](std::string_view text) {
    // The leading ">" ends the opening tag, so the whole text must match: "5" is not found in
    // ">15</text>".
    const std::string element = ">" + Escaped(text) + "</text>\n";
    const std::size_t found = svg_.find(element, at);
    // A failed ASSERT leaves only this lambda, so the remaining texts are still searched from the
    // last position found.
    ASSERT_NE(found, std::string::npos) << text;
    // Searching on from behind the last match is what checks the order: a text that stands too
    // early is not found.
    at = found + element.size();
    ++texts;
  };
  for (const BackgroundLabel& label : BackgroundLabels()) expectNext(label.text);
  for (const DrawnText& d : draws_) {
    if (!d.text.empty()) expectNext(d.text);
  }
  // Equal counts rule out extra text elements, which the search in order would skip unnoticed.
  EXPECT_EQ(Count(svg_, "<text "), texts);
  int red = 0;
  for (const DrawnText& d : draws_) red += d.colour == FontColour::Red && !d.text.empty();
  // Without a red text the next comparison could pass as 0 equal to 0.
  EXPECT_GT(red, 0);
  EXPECT_EQ(Count(svg_, "<text fill=\"#f00\""), red);
}

TEST_F(ChartSvgTest, CarriesItsFaceNamedFirstInEveryFamilyWithTheLicence) {
  const SvgFont& font = ChartSvgFont();
  EXPECT_EQ(font.family, "numchart-mono");
  // WOFF2 begins "wOF2".
  EXPECT_EQ(font.woff2Base64.substr(0, 6), "d09GMg");
  EXPECT_NE(svg_.find("@font-face{font-family:'numchart-mono';font-weight:bold;src:url(data:font/woff2;base64," +
                      std::string(font.woff2Base64) + ") format('woff2')}"),
            std::string::npos);
  int families = 0;
  for (auto at = svg_.find("font-family="); at != std::string::npos; at = svg_.find("font-family=", at + 1)) {
    // The 29 characters include the comma after the name, so another family must follow as a
    // fallback. The @font-face rule writes "font-family:" with a colon and is not counted here.
    EXPECT_EQ(svg_.substr(at, 29), "font-family=\"'numchart-mono',");
    ++families;
  }
  EXPECT_EQ(families, 2);  // the labels' group and the texts' group
  // The licence in one comment, which holds no "--".
  const std::size_t open = svg_.find("<!--"), close = svg_.find("-->");
  ASSERT_LT(open, close);
  const std::string comment = svg_.substr(open + 4, close - open - 4);
  EXPECT_NE(comment.find(std::string(font.licence)), std::string::npos);
  // XML forbids "--" inside a comment, so a licence text holding it would make the whole document
  // malformed.
  EXPECT_EQ(comment.find("--"), std::string::npos);
  EXPECT_NE(font.licence.find("SIL OPEN FONT LICENSE Version 1.1"), std::string::npos);
  EXPECT_NE(font.licence.find("Copyright (c) 2012 Red Hat, Inc. with Reserved Font Name Liberation."), std::string::npos);
}

TEST_F(ChartSvgTest, LeavesOutOnlyTheFaceAndItsLicenceWhenAskedTo) {
  const std::string left = ChartSvg(draws_, SvgFace::Left);
  const std::size_t from = svg_.find("<!--"), to = svg_.find("</style>\n");
  ASSERT_LT(from, to);
  // The 9 skips "</style>" and its line break. Joining what is left shows that the comment and the
  // style form one block, and that all other bytes stay the same.
  EXPECT_EQ(left, svg_.substr(0, from) + svg_.substr(to + 9));
  EXPECT_EQ(left.find("@font-face"), std::string::npos);
}

TEST(ChartSvgBackgroundTest, WithoutDrawsIsTheEmptyBackground) {
  const std::string svg = ChartSvg({});
  for (const BackgroundLabel& label : BackgroundLabels()) {
    EXPECT_NE(svg.find(">" + Escaped(label.text) + "</text>\n"), std::string::npos) << label.text;
  }
  EXPECT_EQ(Count(svg, "<text "), static_cast<int>(BackgroundLabels().size()));
  EXPECT_EQ(Count(svg, "<line "), static_cast<int>(BackgroundLines().size()));
}

TEST(ChartSvgFontTest, IsFixedPitchAsTheChartFontWithCapitalsAndBearingsOfLiberationMonoBold) {
  const SvgFont& font = ChartSvgFont();
  // Liberation Mono: 1229 of 2048 units a character, capitals 1349 high.
  EXPECT_EQ(font.unitsPerEm, 2048);
  EXPECT_EQ(font.advance, 1229);
  EXPECT_EQ(font.capHeight, 1349);
  EXPECT_EQ(font.leftBearings[0], 0);  // the blank
  // Bearings are indexed from the blank, so 'Z' is entry 90 - 32 = 58. The upper limit is 1229 / 4
  // = 307 units.
  for (char c : {'Z', 'O', 'D', '1', 'm'}) {
    EXPECT_GT(font.leftBearings[c - ' '], 0) << c;
    EXPECT_LT(font.leftBearings[c - ' '], font.advance / 4) << c;
  }
}

}  // namespace
}  // namespace numchart
