/*
 * Checks the drawn chart text by text: position, colour and wording, for two complete dates and
 * for Sheets that lack lines. Sheets come from the fixture, whose Draw loads them into the shared
 * globals, adds the grid lines and returns the recorded texts. Each call reloads everything, so a
 * test can draw a full and a changed Sheet one after the other. The parameterised tests run over
 * the two tables of cases, and the others change one line, the head or the clock to see what
 * depends on it.
 */
#include "chart/draw_chart.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "chart_fixture.h"

namespace numchart::testing {
namespace {

constexpr auto B = FontColour::Black;
constexpr auto R = FontColour::Red;
constexpr auto W = FontColour::WindowText;

struct ChartCase {
  const char* name;
  RunSheet (*sheet)();
  // Texts that must be among the draws; the list need not be complete, and the digits of the grid
  // are left out.
  std::vector<DrawnText> expected;
};

// Years come from the birth year plus the age in the line: ".27" gives 1975 + 27 = 2002, and
// ":36(33)6" gives "2. od r. 2011 - 36 r.: 6(33)". A sum that is already one digit has no
// parentheses, so ":33(8)8" ends in "8". In the second chart's pyramid 3 + 5 = 8, 5 + 4 = 9, 8 + 9
// = 17 reduced to 8, and 3 + 4 = 7 at the top. A text starts 3 pixels left of its centre for each
// character: "3(12)" at 466 - 15 = 451.
const ChartCase kCharts[] = {
    {"d29121975",
     Sheet29121975,
     {
         {144, 1, W, "29.12.1975"},
         {405, 1, R, "14:30:00"},
         {215, 30, B, "11-Nevyvazenost"},
         {215, 46, B, "9(36)"},
         {215, 62, B, "63"},
         {215, 78, B, "9 - r.2016"},
         {215, 94, B, "9"},
         {215, 110, B, "44,9,11"},
         {215, 126, B, "2,9-pondelok-Neptun,Mesiac"},
         {215, 142, B, "8-Kozorozec(Byvol)-Saturn"},
         {225, 158, B, "zem(-),voda(-)"},
         {215, 174, B, "4-Zajac,drevo(-)"},
         {225, 190, B, "drevo(-)"},
         {215, 206, B, "Buk"},
         {215, 222, B, "3(12)"},
         {215, 238, B, "2(29)"},
         {215, 254, B, "4(22)"},
         {195, 270, B, "r. 2002, 27 r."},
         {30, 302, B, "1. od r. 2002 - 27 r.: 5(14)"},
         {30, 318, B, "2. od r. 2011 - 36 r.: 6(33)"},
         {30, 334, B, "3. od r. 2020 - 45 r.: 2(11)"},
         {30, 350, B, "4. od r. 2029 - 54 r.: 7(25)"},
         {215, 366, B, "3,4"},
         {215, 382, B, "12,13"},
         {215, 398, B, "1,2,1,1"},
     }},
    {"d5121975",
     Sheet5121975,
     {
         {144, 1, W, "5.12.1975"},
         {405, 1, R, "14:30:00"},
         {215, 30, B, "5-Vnimavost"},
         {215, 46, B, "3(30)"},
         {215, 62, B, "39"},
         {215, 78, B, "21 - r.1992"},
         {215, 94, B, "3"},
         {215, 110, B, "34,12,10"},
         {215, 126, B, "6-piatok-Venusa"},
         {215, 142, B, "3-Strelec(Potkan)-Jupiter"},
         {225, 158, B, "ohen(+),voda(+)"},
         {215, 174, B, "4-Zajac,drevo(-)"},
         {225, 190, B, "drevo(-)"},
         {215, 206, B, "Jarabina"},
         {215, 222, B, "3(12)"},
         {215, 238, B, "5"},
         {215, 254, B, "4(22)"},
         {195, 270, B, "r. 2008, 33 r."},
         {30, 302, B, "1. od r. 2008 - 33 r.: 8"},
         {30, 318, B, "2. od r. 2017 - 42 r.: 9(27)"},
         {30, 334, B, "3. od r. 2026 - 51 r.: 8(17)"},
         {30, 350, B, "4. od r. 2035 - 60 r.: 7(25)"},
         {215, 366, B, "6,7"},
         {215, 382, B, "6,7"},
         {215, 398, B, "2,1,1,1"},
         // The pyramid: base texts centred on 466, 527 and 588 (h = 3).
         {451, 141, B, "3(12)"},
         {524, 141, B, "5"},
         {573, 141, B, "4(22)"},
         {493, 100, B, "8"},
         {555, 100, B, "9"},
         {524, 54, B, "8"},
         {524, 8, B, "7"},
     }},
};

class ChartDraws : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartDraws, EverySlotHoldsItsTextAtItsPlaceAndColour) {
  const auto draws = Draw(GetParam().sheet());
  for (const auto& e : GetParam().expected) {
    EXPECT_TRUE(Contains(draws, e)) << e.x << "," << e.y << " " << e.text;
  }
}

TEST_P(ChartDraws, DateThenTimeOpenTheListAndOnlyGridDigitsAreRedAfterwards) {
  const auto draws = Draw(GetParam().sheet());
  // The checks below index the first two texts, so a shorter list has to end the test here.
  ASSERT_GE(draws.size(), 2u);
  EXPECT_EQ(draws[0].colour, W);
  EXPECT_EQ(draws[1], (DrawnText{405, 1, R, "14:30:00"}));
  for (std::size_t i = 2; i < draws.size(); ++i) {
    const auto& d = draws[i];
    EXPECT_NE(d.colour, W) << d.text;
    if (d.colour == R) {
      // Red copies stand inside the grid cells only.
      EXPECT_TRUE(d.x >= 467 && d.x < 587 && d.y <= 262 && d.text.size() == 1) << d.x << "," << d.y << " " << d.text;
    }
  }
}

TEST_P(ChartDraws, EachSlotOfTheLeftColumnIsDrawnOnce) {
  const auto draws = Draw(GetParam().sheet());
  std::set<std::pair<int, int>> seen;
  for (const auto& d : draws) {
    // These four x positions pick out the left column; insert reports false when a place is
    // already taken.
    if (d.x == 215 || d.x == 225 || d.x == 195 || d.x == 30) {
      EXPECT_TRUE(seen.insert({d.x, d.y}).second) << "slot drawn twice: " << d.x << "," << d.y;
    }
  }
  // 16 slots at x = 215, two at 225, the transformation and four cycles.
  EXPECT_EQ(seen.size(), 23u);
}

TEST_P(ChartDraws, ReplayingTheListDrawsItAgainWithItsColours) {
  const auto draws = Draw(GetParam().sheet());
  RecordingCanvas again;
  // Red is set beforehand because the first text is not red: a replay that failed to set the
  // colour of each text would show up in the comparison.
  again.SetFontColour(R);
  ReplayDraws(draws, again);
  EXPECT_EQ(again.Draws(), draws);
}

// GoogleTest allows only letters, digits and underscores in these names, so the cases are named
// "d29121975" and not by a dotted date.
INSTANTIATE_TEST_SUITE_P(Dates, ChartDraws, ::testing::ValuesIn(kCharts),
                         [](const auto& info) { return std::string(info.param.name); });

// The run's two grid lines end the Sheet; reading and drawing add nothing.
TEST(DrawChart, LeavesTheSheetEndingInTheRunsGridLines) {
  Draw(Sheet29121975());
  // Full equality also shows that the two lines are added once, with "~" before "|".
  EXPECT_EQ(SheetContent(), Sheet29121975().Text() + "\r\n~936 #\r\n| 44,9,11 ");
}

TEST(DrawChart, KarmicSumDigitsLineHoldsOnlyNWhenTheDateSumNeedsNoParentheses) {
  RunSheet s = Sheet29121975();
  // Entry 0 is the "!" line. The ">" line still ends in 936, so a result of "~4 " shows that the
  // digits are taken from the "!" line.
  s.lines[0] = "!4#";
  const auto draws = Draw(s);
  EXPECT_TRUE(Contains(draws, {215, 46, B, "4"}));
  EXPECT_NE(SheetContent().find("\r\n~4 #\r\n|"), std::string_view::npos);
}

TEST(DrawChart, TheClockGivesTheTimeAndTheYearOfTheYearlyReadings) {
  // The same Sheet gives "6,7" in both rows with the clock at 2024, so the difference comes from
  // the clock's year alone.
  const auto before = Draw(Sheet5121975(), {"23:59:59", 2023});
  EXPECT_TRUE(Contains(before, {405, 1, R, "23:59:59"}));
  EXPECT_TRUE(Contains(before, {215, 366, B, "5,6"}));
  EXPECT_TRUE(Contains(before, {215, 382, B, "14,6"}));
}

TEST(DrawChart, DateAtTheTopIsBuiltFromTheParsedNumbers) {
  RunSheet s = Sheet5121975();
  // The head now has a day with a leading zero while the parsed day stays 5, so the drawn
  // "5.12.1975" cannot be a copy of the head.
  s.head = "05.12.1975# A B #";
  EXPECT_EQ(Draw(s)[0], (DrawnText{144, 1, W, "5.12.1975"}));
}

TEST(DrawChart, LeadingBlankOfTheFirstZodiacElementWordIsKept) {
  RunSheet s = Sheet29121975();
  // Entry 8 is the "[" line. Of the two blanks after "Mars" the first separates the two slots and
  // the second stays with the element text.
  s.lines[8] = "[ 9-Baran(Drak)-Mars  ohen(+),drevo(-) #";
  const auto draws = Draw(s);
  EXPECT_TRUE(Contains(draws, {215, 142, B, "9-Baran(Drak)-Mars"}));
  EXPECT_TRUE(Contains(draws, {225, 158, B, " ohen(+),drevo(-)"}));
}

// A missing line empties exactly its own slots; every other text stays as it
// is with the line present.
struct MissingCase {
  const char* name;
  // Each character is the marker of one kind of line to remove, so "=[" removes two.
  const char* markers;
  std::vector<std::pair<int, int>> emptySlots;
};

const MissingCase kMissing[] = {
    {"NoWeekday", "=", {{215, 126}}},
    {"NoZodiac", "[", {{215, 142}, {225, 158}}},
    {"Rejected", "=[", {{215, 126}, {215, 142}, {225, 158}}},
    {"NoChineseSign", "]", {{215, 174}, {225, 190}}},
    {"NoneOfTheThree", "=[]", {{215, 126}, {215, 142}, {225, 158}, {215, 174}, {225, 190}}},
};

class MissingLines : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingLines, LeaveOnlyTheirOwnSlotsEmpty) {
  for (auto make : {Sheet29121975, Sheet5121975}) {
    const RunSheet full = make();
    RunSheet partial = full;
    // Lines are removed one marker at a time, each from the result of the step before.
    for (const char* m = GetParam().markers; *m; ++m) partial = partial.Without(*m);

    // The expected list is the full chart less the texts at the listed places. Comparing whole
    // lists means that a text which moved, changed colour or changed its order fails as well.
    auto expected = Draw(full);
    std::erase_if(expected, [&](const DrawnText& d) {
      for (const auto& [x, y] : GetParam().emptySlots) {
        if (d.x == x && d.y == y) return true;
      }
      return false;
    });
    EXPECT_EQ(Draw(partial), expected) << full.head;
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, MissingLines, ::testing::ValuesIn(kMissing),
                         [](const auto& info) { return std::string(info.param.name); });

// On the Sheet the "." and ":" lines follow the place where "]" would stand, so they must be found
// without it. The years count from 2052: 2052 + 32 = 2084 and 2052 + 41 = 2093.
TEST(MissingLines, DateAfter2051KeepsTransformationAndCyclesRight) {
  const auto draws = Draw(Sheet1032052());
  const std::vector<DrawnText> expected = {
      {195, 270, B, "r. 2084, 32 r."},
      {30, 302, B, "1. od r. 2084 - 32 r.: 4"},
      {30, 318, B, "2. od r. 2093 - 41 r.: 1(10)"},
      {30, 334, B, "3. od r. 2102 - 50 r.: 5"},
      {30, 350, B, "4. od r. 2111 - 59 r.: 3(12)"},
      {215, 126, B, "6-piatok-Venusa"},
      {215, 142, B, "7-Ryby(Zajac)-Neptun"},
      {215, 206, B, "Borovica"},
      {215, 110, B, "13,9,9"},
  };
  for (const auto& e : expected) EXPECT_TRUE(Contains(draws, e)) << e.y << " " << e.text;
  for (const auto& d : draws) EXPECT_FALSE((d.x == 215 || d.x == 225) && (d.y == 174 || d.y == 190)) << d.text;
}

// This Sheet has neither a "=" nor a "[" line, so three rows stay empty, while the lines after
// them are still read: 2001 + 33 = 2034 and 2001 + 60 = 2061.
TEST(MissingLines, RejectedDateDrawsEverySlotButWeekdayAndZodiac) {
  const auto draws = Draw(Sheet0002001());
  for (const auto& d : draws) EXPECT_FALSE(d.y == 126 || d.y == 142 || d.y == 158) << d.text;
  const std::vector<DrawnText> expected = {
      {215, 30, B, "0"},  // no trait word for day 0
      {215, 174, B, "5-Drak,kov(+)"},
      {215, 206, B, " B"},  // no tree: the default word
      {215, 110, B, "4,2"},  // 4,2,0 cut before ",0"
      {195, 270, B, "r. 2034, 33 r."},
      {30, 350, B, "4. od r. 2061 - 60 r.: 3"},
  };
  for (const auto& e : expected) EXPECT_TRUE(Contains(draws, e)) << e.y << " " << e.text;
}

// The "=" and "]" lines are present here and only "[" is missing. The line "@5" gives a bare "5"
// for day 32 but "5-Vnimavost" for day 5, so the word depends on the day and not on the reduced
// number.
TEST(MissingLines, MonthOutOfRangeLosesOnlyTheZodiac) {
  const auto draws = Draw(Sheet32131975());
  EXPECT_TRUE(Contains(draws, {215, 126, B, "4-streda-Merkur"}));
  for (const auto& d : draws) EXPECT_FALSE(d.y == 142 || d.y == 158) << d.text;
  EXPECT_TRUE(Contains(draws, {215, 174, B, "4-Zajac,drevo(-)"}));
  EXPECT_TRUE(Contains(draws, {215, 30, B, "5"}));
  EXPECT_TRUE(Contains(draws, {30, 350, B, "4. od r. 2034 - 59 r.: 8(26)"}));
}

}  // namespace
}  // namespace numchart::testing
