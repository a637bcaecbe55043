#include "calendar/moment_text.h"

#include <gtest/gtest.h>

#include <string>

namespace numchart {
namespace {

TEST(MomentText, ReadsTheFieldsOfAWellFormedMoment) {
  const auto m = ParseMoment("2024-02-29 23:59:58");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->year, 2024);
  EXPECT_EQ(m->month, 2);
  EXPECT_EQ(m->day, 29);
  EXPECT_EQ(m->hours, 23);
  EXPECT_EQ(m->minutes, 59);
  EXPECT_EQ(m->seconds, 58);
}

// The shared table of tests/app/web/now_grammar.test.mjs holds the cases
// that both programs see; these are the parser's own edges.
TEST(MomentText, RefusesWhatIsNoMoment) {
  for (const char* text : {"", "2024-06-01", "2024-06-01 12:00", "2024-06-01 12:00:00 ", " 2024-06-01 12:00:00",
                           "2024-6-01 12:00:00", "2024/06/01 12:00:00", "2024-06-01T12:00:00", "+024-06-01 12:00:00",
                           "2024-06-01 1a:00:00", "0000-01-01 00:00:00", "2023-02-29 00:00:00", "1900-02-29 00:00:00",
                           "2024-04-31 00:00:00", "2024-13-01 00:00:00", "2024-00-01 00:00:00", "2024-01-00 00:00:00",
                           "2024-01-01 24:00:00", "2024-01-01 00:60:00", "2024-01-01 00:00:60"}) {
    EXPECT_FALSE(ParseMoment(text)) << text;
  }
}

// The characters on either side of the digits, '/' and ':', in every digit
// place of a moment that is otherwise good: a check that let ':' through
// would read "12:00:0:" as ten seconds.
TEST(MomentText, RefusesTheNeighboursOfTheDigitsInEveryDigitPlace) {
  const std::string good = "2024-06-01 12:00:09";
  ASSERT_TRUE(ParseMoment(good));
  const std::size_t places[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
  for (std::size_t at : places) {
    for (char neighbour : {'/', ':'}) {  // '0' - 1 and '9' + 1
      std::string text = good;
      text[at] = neighbour;
      EXPECT_FALSE(ParseMoment(text)) << text;
    }
  }
}

TEST(MomentText, TakesTheEdgesOfTheCalendarAndTheDay) {
  for (const char* text : {"0001-01-01 00:00:00", "9999-12-31 23:59:59", "2000-02-29 12:00:00", "2024-03-31 02:30:00"}) {
    EXPECT_TRUE(ParseMoment(text)) << text;
  }
}

}  // namespace
}  // namespace numchart
