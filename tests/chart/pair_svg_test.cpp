// The pair's SVG: each chart byte for byte its person's own, the shared
// readings marked on both, the titles and the count.
#include "chart/pair_svg.h"

#include <gtest/gtest.h>

#include "chart/chart_svg.h"
#include "chart_of_date.h"

namespace numchart::testing {
namespace {

// Counts the places where the part starts. The search resumes one character after each hit, so
// overlapping hits count too.
int Count(const std::string& s, std::string_view part) {
  int n = 0;
  for (auto at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
  return n;
}

TEST(PairSvg, HoldsBothChartsAsAloneWithTheSharedMarkedOnBoth) {
  struct Case {
    const char *day1, *month1, *year1, *day2, *month2, *year2;
  };
  // The second case compares a date with itself, which makes both chart bodies the same text.
  const Case cases[] = {{"29", "12", "1975", "5", "3", "1980"}, {"29", "12", "1975", "29", "12", "1975"}};
  for (const auto& c : cases) {
    const DrawnChart a = ChartOfDate(c.day1, c.month1, c.year1), b = ChartOfDate(c.day2, c.month2, c.year2);
    const PairShares shares = SharesOf(a.readings, b.readings);
    SCOPED_TRACE(SharedCountText(shares));
    const std::string svg = PairSvg({a.draws, a.readings, "Jana Nováková, 29.12.1975"},
                                    {b.draws, b.readings, "Peter <Kováč>"}, shares);
    const std::string left = ChartSvgBody(a.draws), right = ChartSvgBody(b.draws);
    const std::size_t atLeft = svg.find(left);
    // The position is used as an offset below, so the test cannot go on without it.
    ASSERT_NE(atLeft, std::string::npos);
    // The search starts behind the left chart. With equal dates, a search from the beginning would
    // find the left chart again and prove nothing about the right one.
    EXPECT_NE(svg.find(right, atLeft + left.size()), std::string::npos);
    // One outline per shared reading on each chart, after its chart.
    EXPECT_EQ(Count(svg, "<rect class=\"shared\""), 2 * shares.shared);
    // Both charts use one embedded font, so its data must not be written twice.
    EXPECT_EQ(Count(svg, "@font-face"), 1);
    EXPECT_NE(svg.find(">Jana Nováková, 29.12.1975</text>"), std::string::npos);
    // The angle brackets of the title must be escaped, or they would be read as a tag.
    EXPECT_NE(svg.find(">Peter &lt;Kováč&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find(">" + SharedCountText(shares) + "</text>"), std::string::npos);
    // The width takes two charts of 640 units with 20 to spare, and the height is 56 more than one
    // chart's 480.
    EXPECT_NE(svg.find("width=\"1300\" height=\"536\" viewBox=\"0 0 1300 536\""), std::string::npos);
  }
}

TEST(PairSvg, TitlesAPersonByNameAndDate) {
  struct Case {
    const char *name, *expected;
  };
  // Blanks and tabs around a name are dropped. A name of blanks only counts as none, and then the
  // date stands alone without a comma.
  const Case cases[] = {{"Jana Nováková", "Jana Nováková, 29.12.1975"},
                        {"  Jana \t", "Jana, 29.12.1975"},
                        {"", "29.12.1975"},
                        {"   ", "29.12.1975"}};
  for (const auto& c : cases) EXPECT_EQ(PersonTitle(c.name, "29", "12", "1975"), c.expected) << c.name;
}

TEST(PairSvg, CountsTheShared) {
  PairShares shares;
  shares.shared = 9;
  shares.readings = 57;
  EXPECT_EQ(SharedCountText(shares), "Zhodné: 9 z 57");
}

}  // namespace
}  // namespace numchart::testing
