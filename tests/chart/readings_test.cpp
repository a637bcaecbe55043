/*
 * Compares the reading functions' texts, exact to the character, with tables of hand-picked
 * inputs. The functions are called directly with numbers or a word, with no chart or sheet run
 * first, so a failure points at the one function that made the text. The cases sit where a result
 * switches: the edges of the tree spans, days outside a month, sums that need a second reduction,
 * and the limits of int. The current year is passed in as an argument, which keeps the expected
 * texts independent of the day the tests run.
 */
#include "chart/readings.h"

#include <gtest/gtest.h>

#include <climits>

namespace numchart {
namespace {

struct TreeCase {
  int day, month;
  const char* tree;  // nullptr: no tree
};

// Each span is tested on its first and last day. Buk runs over the new year, from 22.12. to 4.1.,
// which is why both 45.12. and 0.1. still give it, while 32.8. and 0.9. fall between Lieska and
// Vrba and give no tree.
TEST(TreeName, BoundariesOfEveryTreeAndDatesThatMeetNoTest) {
  const TreeCase cases[] = {
      {21, 12, "Jasen"},    {22, 12, "Buk"},      {31, 12, "Buk"},      {4, 1, "Buk"},       {5, 1, "Jedla"},
      {18, 1, "Jedla"},     {19, 1, "Javor"},     {1, 2, "Javor"},      {2, 2, "Ceder"},     {15, 2, "Ceder"},
      {16, 2, "Borovica"},  {29, 2, "Borovica"},  {1, 3, "Borovica"},   {2, 3, "Lipa"},      {15, 3, "Lipa"},
      {16, 3, "Dub"},       {30, 3, "Dub"},       {31, 3, "Agat"},      {13, 4, "Agat"},     {14, 4, "Morusa"},
      {27, 4, "Morusa"},    {28, 4, "Brest"},     {11, 5, "Brest"},     {12, 5, "Jinan"},    {25, 5, "Jinan"},
      {26, 5, "Figa"},      {8, 6, "Figa"},       {9, 6, "Sakura"},     {22, 6, "Sakura"},   {23, 6, "Breza"},
      {6, 7, "Breza"},      {7, 7, "Jablon"},     {20, 7, "Jablon"},    {21, 7, "Topol"},    {3, 8, "Topol"},
      {4, 8, "Cyprus"},     {17, 8, "Cyprus"},    {18, 8, "Lieska"},    {31, 8, "Lieska"},   {1, 9, "Vrba"},
      {14, 9, "Vrba"},      {15, 9, "Oliva"},     {28, 9, "Oliva"},     {29, 9, "Tis"},      {12, 10, "Tis"},
      {13, 10, "Orech"},    {26, 10, "Orech"},    {27, 10, "Platan"},   {9, 11, "Platan"},   {10, 11, "Gastan"},
      {23, 11, "Gastan"},   {24, 11, "Jarabina"}, {7, 12, "Jarabina"},  {8, 12, "Jasen"},
      // Out-of-range days run on inside an open-ended span but not a closed one.
      {32, 8, nullptr},     {0, 9, nullptr},      {31, 3, "Agat"},      {45, 12, "Buk"},     {0, 1, "Buk"},
      {-5, 5, "Brest"},     {10, 13, nullptr},    {10, 0, nullptr},     {INT_MIN, INT_MAX, nullptr},
  };
  for (const auto& c : cases) {
    const char* got = TreeName(c.day, c.month);
    if (c.tree == nullptr) {
      // The message is built only when the check fails, so got is not null when it is printed.
      EXPECT_EQ(got, nullptr) << c.day << "." << c.month << " gave " << got;
    } else {
      ASSERT_NE(got, nullptr) << c.day << "." << c.month;
      EXPECT_STREQ(got, c.tree) << c.day << "." << c.month;
    }
  }
  // The last argument is returned as it stands, leading space included, when no tree matches, and
  // is ignored otherwise.
  EXPECT_EQ(TreeText(10, 13, " B"), " B");
  EXPECT_EQ(TreeText(5, 12, " B"), "Jarabina");
}

// The cut looks at characters and not at whole numbers: "10,10,01" loses its last part because
// ",0" begins it. A zero at the very start has no comma before it, so "0,12,10" stays whole.
TEST(SaturnCross, CutsBeforeTheFirstCommaFollowedByZero) {
  const std::pair<const char*, const char*> cases[] = {
      {"34,12,10", "34,12,10"}, {"34,0,10", "34"}, {"34,12,0", "34,12"}, {"0,12,10", "0,12,10"},
      {"0,0,0", "0"},           {"44,9,11", "44,9,11"}, {"", ""}, {"10,10,01", "10,10"},
  };
  for (const auto& [word, shown] : cases) EXPECT_EQ(SaturnCrossText(word), shown) << word;
}

// The first argument is the number shown, the second the day that picks the word. A day outside
// the range drops the word and its hyphen but keeps the number.
TEST(Personality, TraitWordOnlyForDaysOneToThirtyOne) {
  EXPECT_EQ(PersonalityText(5, 5), "5-Vnimavost");
  EXPECT_EQ(PersonalityText(1, 10), "1-Sila charakteru");
  EXPECT_EQ(PersonalityText(4, 31), "4-Motivacia");
  EXPECT_EQ(PersonalityText(1, 1), "1-Nezavislost");
  EXPECT_EQ(PersonalityText(5, 32), "5");
  EXPECT_EQ(PersonalityText(0, 0), "0");
  EXPECT_EQ(PersonalityText(7, -3), "7");
}

struct DateReadings {
  int day, month, year, yearNow;
  const char *karma, *outer, *soul, *annual, *growth, *childhood, *growingUp, *bloom;
};

// Worked for 29.12.1975 in 2024: karma is 29+12+22 = 63, with 22 the digit sum of 1975. The outer
// tarot adds the full year, 29+12+1975 = 2016, whose digits give 9. For the current year
// 29+12+2024 = 2065 has digit sum 13, and 2064 has 12, hence growth "12,13" and, reduced once
// more, annual "3,4".
TEST(DateReadings, TextsFromTheBirthDateAndTheCurrentYear) {
  const DateReadings cases[] = {
      {5, 12, 1975, 2024, "39", "21 - r.1992", "3", "6,7", "6,7", "3(12)", "5", "4(22)"},
      {29, 12, 1975, 2024, "63", "9 - r.2016", "9", "3,4", "12,13", "3(12)", "2(29)", "4(22)"},
      // Year 22 or less is its own year sum; a month of 10 shows as 1(10).
      {1, 10, 15, 2000, "26", "8 - r.26", "8", "3,4", "3,4", "1(10)", "1", "6(15)"},
      {9, 9, 9, 2000, "27", "9 - r.27", "9", "1,2", "10,11", "9", "9", "9"},
      // Sums of 1998 and 1999 need a second reduction (27, 28 and then 9, 10).
      {1, 1, 1997, 1997, "28", "10 - r.1999", "1", "9,1", "9,10", "1", "1", "8(26)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year);
    EXPECT_EQ(KarmaText(c.day, c.month, c.year), c.karma);
    EXPECT_EQ(OuterTarotText(c.day, c.month, c.year), c.outer);
    EXPECT_EQ(SoulTarotText(c.day, c.month, c.year), c.soul);
    EXPECT_EQ(AnnualVibrationText(c.day, c.month, c.yearNow), c.annual);
    EXPECT_EQ(GrowthTarotText(c.day, c.month, c.yearNow), c.growth);
    EXPECT_EQ(ChildhoodStageText(c.month), c.childhood);
    EXPECT_EQ(GrowingUpStageText(c.day), c.growingUp);
    EXPECT_EQ(BloomStageText(c.year), c.bloom);
  }
}

// The year shown is birth year plus age, 1975+42 = 2017. The sum 27 differs from its number 9 and
// so is shown as 9(27), whereas 8 and 8 print once.
TEST(CycleLines, ParenthesesOnlyWhenTheSumDiffersFromTheNumber) {
  EXPECT_EQ(CycleLineText(1, 1975, 33, 8, 8), "1. od r. 2008 - 33 r.: 8");
  EXPECT_EQ(CycleLineText(2, 1975, 42, 27, 9), "2. od r. 2017 - 42 r.: 9(27)");
  EXPECT_EQ(CycleLineText(4, 1975, 60, 25, 7), "4. od r. 2035 - 60 r.: 7(25)");
  EXPECT_EQ(TransformationText(1975, 33), "r. 2008, 33 r.");
}

TEST(Readings, HugeAndNegativeInputsSaturateInsteadOfOverflowing) {
  EXPECT_EQ(KarmaText(INT_MAX, INT_MAX, 0), "2147483647");
  EXPECT_EQ(OuterTarotText(INT_MIN, -1, INT_MIN), "-2147483648 - r.-2147483648");
  EXPECT_EQ(TransformationText(INT_MAX, INT_MAX), "r. 2147483647, 2147483647 r.");
  // INT_MIN + 5 is still within int, so this year is exact and not clamped.
  EXPECT_EQ(CycleLineText(3, INT_MIN, 5, 1, 1), "3. od r. -2147483643 - 5 r.: 1");
  // Only that they run: any text will do for such a date.
  for (int v : {INT_MIN, -1, 0, INT_MAX}) {
    // INT_MIN is the awkward value here, since its negation does not fit in an int.
    SoulTarotText(v, v, v);
    AnnualVibrationText(v, v, v);
    GrowthTarotText(v, v, v);
    BloomStageText(v);
    ChildhoodStageText(v);
  }
}

}  // namespace
}  // namespace numchart
