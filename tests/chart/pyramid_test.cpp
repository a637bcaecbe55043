#include "chart/pyramid.h"

#include <gtest/gtest.h>

#include <climits>

#include "chart_fixture.h"

namespace numchart::testing {
namespace {

constexpr auto B = FontColour::Black;

struct PyramidCase {
  int day, month, year;
  std::vector<DrawnText> expected;  // base month, day, year; P1 to P4; challenges
};

TEST(DrawPyramid, BaseTextsCentredByTheirLengthThenApexesThenChallenges) {
  const PyramidCase cases[] = {
      {5, 12, 1975,
       {{451, 141, B, "3(12)"}, {524, 141, B, "5"}, {573, 141, B, "4(22)"}, {493, 100, B, "8"},
        {555, 100, B, "9"}, {524, 54, B, "8"}, {524, 8, B, "7"}, {215, 398, B, "2,1,1,1"}}},
      // Month 10 shows as 1(10) and keeps 1; year 15 is its own year sum.
      {3, 10, 15,
       {{451, 141, B, "1(10)"}, {524, 141, B, "3"}, {573, 141, B, "6(15)"}, {493, 100, B, "4"},
        {555, 100, B, "9"}, {524, 54, B, "4"}, {524, 8, B, "7"}, {215, 398, B, "2,3,5,1"}}},
      {29, 12, 1975,
       {{451, 141, B, "3(12)"}, {512, 141, B, "2(29)"}, {573, 141, B, "4(22)"}, {493, 100, B, "5"},
        {555, 100, B, "6"}, {524, 54, B, "2"}, {524, 8, B, "7"}, {215, 398, B, "1,2,1,1"}}},
  };
  for (const auto& c : cases) {
    BirthDay = c.day;
    BirthMonth = c.month;
    BirthYear = c.year;
    RecordingCanvas canvas = BlackCanvas();
    DrawPyramid(canvas, ReadPyramid(c.day, c.month, c.year));
    canvas.TextOut(215, 398, ChallengesText(c.month, c.day, c.year));
    EXPECT_EQ(canvas.Draws(), c.expected) << c.day << "." << c.month << "." << c.year;
  }
}

TEST(ChallengesText, AZeroAfterTheFirstEndsTheList) {
  struct Case {
    int month, day, year;
    const char* text;
  };
  const Case cases[] = {
      {12, 5, 1975, "2,1,1,1"},
      {5, 5, 1903, "0,1,1,1"},  // month and day bases 5, year base 4
      {3, 4, 1903, "1"},        // day and year bases 4: stops after the first
      {4, 4, 1903, "0"},        // all equal
      {1, 9, 1900, "8,8"},      // year and month bases 1: the third is 0
      {9, 5, 1901, "4,3,7,1"},
  };
  for (const auto& c : cases) EXPECT_EQ(ChallengesText(c.month, c.day, c.year), c.text) << c.month << " " << c.day;
}

TEST(ChallengesText, ExtremeFieldsDoNotOverflow) {
  EXPECT_EQ(ChallengesText(INT_MIN, 9, 0), "2147483657,9,2147483648,2147483648");
  EXPECT_EQ(ChallengesText(INT_MIN, INT_MIN, INT_MIN), "0");
}

}  // namespace
}  // namespace numchart::testing
