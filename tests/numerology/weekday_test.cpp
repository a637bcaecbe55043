/*
 * Checks WeekdayNumber, which counts Monday as 1 to Sunday as 7, against std::chrono, and then the
 * Sheet line made from that number. Days past the end of their month are expected to run on into
 * the next one. Other impossible dates may give a number outside 1 to 7, for which WeekdayLineText
 * has no text and WriteWeekdayLine leaves the Sheet alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "numerology/birth_numbers.h"
#include "numerology/date_checks.h"
#include "numerology/name_numbers.h"
#include "numerology/weekday.h"
#include "numerology/zodiac.h"
#include "sheet/sheet.h"

using namespace numchart;
namespace chr = std::chrono;

namespace {

// ISO numbering runs from Monday 1 to Sunday 7, the same as WeekdayNumber; the C numbering would
// give Sunday as 0.
std::int32_t IsoWeekday(chr::sys_days d) { return static_cast<std::int32_t>(chr::weekday(d).iso_encoding()); }

TEST(Weekday, MatchesTheGregorianCalendarForEveryDay) {
  // The Gregorian calendar repeats after 400 years, so this span covers two whole cycles and the
  // leap years 1600, 2000 and 2400 beside the common centuries between them.
  for (chr::sys_days d = chr::year{1600} / 1 / 1; d <= chr::sys_days(chr::year{2400} / 12 / 31); d += chr::days{1}) {
    const chr::year_month_day ymd(d);
    const auto day = static_cast<std::int32_t>(static_cast<unsigned>(ymd.day()));
    const auto month = static_cast<std::int32_t>(static_cast<unsigned>(ymd.month()));
    const auto year = static_cast<std::int32_t>(ymd.year());
    ASSERT_EQ(WeekdayNumber(day, month, year), IsoWeekday(d)) << day << "." << month << "." << year;
  }
}

TEST(Weekday, ADayBeyondItsMonthCountsOnIntoTheNextMonth) {
  for (int y = 1890; y <= 2110; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      const auto last = chr::year_month_day_last(chr::year{y}, chr::month_day_last(chr::month{m}));
      const auto length = static_cast<std::int32_t>(static_cast<unsigned>(last.day()));
      // Does nothing for months of 31 days. In April the length is 30, so day 31 is expected to be
      // the last day plus 1, which is 1 May.
      for (std::int32_t day = length + 1; day <= 31; ++day) {
        const chr::sys_days expected = chr::sys_days(last) + chr::days{day - length};
        ASSERT_EQ(WeekdayNumber(day, static_cast<std::int32_t>(m), y), IsoWeekday(expected)) << day << "." << m << "." << y;
      }
    }
  }
}

struct WeekdayCase {
  std::int32_t day, month, year;
  std::int32_t w;
};

TEST(Weekday, NamedDates) {
  const WeekdayCase cases[] = {
      {31, 12, 2000, 7}, {1, 1, 2001, 1},  {29, 2, 1996, 4}, {29, 12, 1975, 1}, {1, 1, 1900, 1},
      {1, 3, 1900, 4},   {27, 1, 1756, 2}, {1, 3, 2100, 1},   {1, 1, 0, 6},
      // Days the date check rejects, whose run still writes its Sheet: they
      // count on into the next month.
      {31, 2, 1999, 3},  // 3 March 1999
      {31, 4, 2024, 3},  // 1 May 2024
  };
  for (const auto& c : cases) EXPECT_EQ(WeekdayNumber(c.day, c.month, c.year), c.w) << c.day << "." << c.month << "." << c.year;
}

TEST(Weekday, ImpossibleDatesCanFallOutsideTheWeek) {
  // The number runs on instead of wrapping: 31.12.2000 is Sunday, 7, so day 32 gives 8 and not 1.
  EXPECT_EQ(WeekdayNumber(32, 12, 2000), 8);  // D = -1
  EXPECT_EQ(WeekdayNumber(0, 1, 2001), 0);    // D = 0
  EXPECT_EQ(WeekdayNumber(5, 13, 2001), 0);   // the month adds nothing
  EXPECT_FALSE(WeekdayLineText(0));
  EXPECT_FALSE(WeekdayLineText(8));
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  for (std::int32_t a : {kMin, -1, 0, kMax}) {
    for (std::int32_t b : {kMin, 1, 2, 12, kMax}) {
      for (std::int32_t c : {kMin, 0, 2000, 2001, kMax}) {
        const std::int32_t w = WeekdayNumber(a, b, c);
        // The bounds are wider than the week, so a caller can't use the number as an index without
        // checking it; what is tested is that extreme fields still end in a small range.
        EXPECT_GE(w, -5);
        EXPECT_LE(w, 13);
      }
    }
  }
}

TEST(Weekday, LineTexts) {
  const char* texts[] = {"= 2,9-pondelok-Neptun,Mesiac #", "= 3-utorok-Mars #",   "= 4-streda-Merkur #",
                         "= 5-stvrtok-Jupiter #",          "= 6-piatok-Venusa #", "= 7-sobota-Saturn #",
                         "= 1,8-nedela-Slnko,Uran #"};
  // The figures in the text are not w: Monday is w = 1 but its line says 2,9.
  for (std::int32_t w = 1; w <= 7; ++w) EXPECT_EQ(WeekdayLineText(w), texts[w - 1]);
}

TEST(Weekday, WriteWeekdayLineAppendsOnlyForAWeekday) {
  SheetReset();
  SheetAppend("x");
  BirthDay = 29, BirthMonth = 2, BirthYear = 1996;
  WriteWeekdayLine();
  EXPECT_EQ(SheetContent(), "x\r\n= 5-stvrtok-Jupiter #");
  // This date gives 8, so not even the line break may be added.
  BirthDay = 32, BirthMonth = 12, BirthYear = 2000;
  WriteWeekdayLine();
  EXPECT_EQ(SheetContent(), "x\r\n= 5-stvrtok-Jupiter #");
}

}  // namespace
