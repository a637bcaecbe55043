/*
 * Checks which Chinese year a date falls in and how its sign is written. From 1900 to 10 February
 * 2051 the year comes from a table of new-year days; before that it comes from the 12- and 10-year
 * cycles with 22 January as the new-year day, and after it there is no line. Tables of literal
 * lines pin the wording, while the loops over entries and days build their expectation from
 * CycleSign and so test only the choice of year and the mark. CycleSign itself is held to literals
 * in the last test.
 */
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "chinese_sign/chinese_sign.h"
#include "chinese_sign/new_year_table.h"

using namespace numchart;
namespace chr = std::chrono;

namespace {

// Cannot be mistaken for a line, as each expected line starts with "] ".
constexpr const char* kNone = "";

// The line without its CR LF, or "" for no line.
std::string LineOf(std::int32_t day, std::int32_t month, std::int32_t year) {
  const auto line = ChineseSignLine(day, month, year);
  if (!line) return kNone;
  // The CR LF comes before the text, not after it; it is checked here once for all the cases and
  // then cut off.
  EXPECT_EQ(line->substr(0, 2), "\r\n");
  return line->substr(2);
}

// The mark stands directly after the sign, before the closing " #".
std::string Expected(std::int32_t chineseYear, bool mark = false) {
  return "] " + CycleSign(chineseYear) + (mark ? "?" : "") + " #";
}

struct SignCase {
  std::int32_t day, month, year;
  const char* line;
};

TEST(ChineseSignLine, DatesOfTheTableAndOfTheCycles) {
  // Most rows come in pairs around a new year: 20 January 1966 still has the sign of 1965, 7-Kon
  // starts on the 21st. January dates of 1900 belong to 1899, yet carry no "?" because the table
  // covers them.
  const SignCase cases[] = {
      {1, 1, 1900, "] 3-Kanec,zem(-) voda(-) #"},
      {30, 1, 1900, "] 3-Kanec,zem(-) voda(-) #"},
      {31, 1, 1900, "] 1-Potkan,kov(+) voda(+) #"},
      {18, 2, 1901, "] 1-Potkan,kov(+) voda(+) #"},
      {19, 2, 1901, "] 2-Byvol,kov(-) voda(-) #"},
      {20, 1, 1966, "] 6-Had,drevo(-) ohen(-) #"},
      {21, 1, 1966, "] 7-Kon,ohen(+) ohen(+) #"},
      {19, 2, 1920, "] 8-Ovca,zem(-) ohen(-) #"},
      {20, 2, 1920, "] 9-Opica,kov(+) kov(+) #"},
      // corrected new-year days
      {23, 1, 1925, "] 1-Potkan,drevo(+) voda(+) #"},
      {24, 1, 1925, "] 2-Byvol,drevo(-) voda(-) #"},
      {3, 2, 2000, "] 4-Zajac,zem(-) drevo(-) #"},
      {4, 2, 2000, "] 4-Zajac,zem(-) drevo(-) #"},
      {5, 2, 2000, "] 5-Drak,kov(+) drevo(+) #"},
      {9, 1, 2043, "] 2-Pes,voda(+) kov(+) #"},
      {10, 1, 2043, "] 2-Pes,voda(+) kov(+) #"},
      {9, 2, 2043, "] 2-Pes,voda(+) kov(+) #"},
      {10, 2, 2043, "] 3-Kanec,voda(-) voda(-) #"},
      {23, 1, 2039, "] 7-Kon,zem(+) ohen(+) #"},
      {24, 1, 2039, "] 8-Ovca,zem(-) ohen(-) #"},
      {29, 12, 1975, "] 4-Zajac,drevo(-) drevo(-) #"},
      {1, 1, 2000, "] 4-Zajac,zem(-) drevo(-) #"},
      {10, 2, 2051, "] 7-Kon,kov(+) ohen(+) #"},
      // after the table: no line
      {11, 2, 2051, kNone},
      {1, 1, 2052, kNone},
      {31, 12, 9999, kNone},
      // before 1900: the cycles, 22 January as the new-year day
      {31, 12, 1899, "] 3-Kanec,zem(-) voda(-) #"},
      {21, 1, 1899, "] 2-Pes,zem(+) kov(+) #"},
      {22, 1, 1899, "] 3-Kanec,zem(-) voda(-)? #"},
      {20, 2, 1899, "] 3-Kanec,zem(-) voda(-)? #"},
      {21, 2, 1899, "] 3-Kanec,zem(-) voda(-) #"},
      {15, 7, 1850, "] 2-Pes,kov(+) kov(+) #"},
      {5, 3, 0, "] 9-Opica,kov(+) kov(+) #"},
      {10, 1, 0, "] 8-Ovca,zem(-) ohen(-) #"},
      // a triple that is no calendar date falls where its order puts it
      {30, 2, 1950, "] 3-Tiger,kov(+) drevo(+) #"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LineOf(c.day, c.month, c.year), c.line) << c.day << "." << c.month << "." << c.year;
  }
}

TEST(ChineseSignLine, DayOrMonthOutOfRangeStillGivesALine) {
  // Nothing is rejected or carried into the next month: a triple is placed by year, then month,
  // then day. So 99.1.2051 comes before 10.2.2051 and has a line, while 99.2.2051 comes after it
  // and has none. The mark before 1900 is decided the same way: 40.1. counts as after 22 January
  // and -3.2. as before 20 February, so both are marked.
  const SignCase cases[] = {
      {5, 13, 1950, "] 3-Tiger,kov(+) drevo(+) #"},   // after 31 December 1950, before 6 February 1951
      {40, 0, 1951, "] 3-Tiger,kov(+) drevo(+) #"},   // before 1 January 1951
      {32, 12, 1975, "] 4-Zajac,drevo(-) drevo(-) #"},
      {99, 99, 2050, "] 7-Kon,kov(+) ohen(+) #"},
      {99, 1, 2051, "] 7-Kon,kov(+) ohen(+) #"},
      {0, 0, 1900, "] 3-Kanec,zem(-) voda(-) #"},    // before the table's first day: still 1899
      {0, 1, 1900, "] 3-Kanec,zem(-) voda(-) #"},
      {-5, -5, 1900, "] 3-Kanec,zem(-) voda(-) #"},
      {12, 2, 2052, kNone},
      {99, 2, 2051, kNone},
      {5, 0, 1899, "] 2-Pes,zem(+) kov(+) #"},       // month 0: the year before, no mark
      {40, 13, 1899, "] 3-Kanec,zem(-) voda(-) #"},
      {40, 1, 1899, "] 3-Kanec,zem(-) voda(-)? #"},
      {-3, 2, 1850, "] 2-Pes,kov(+) kov(+)? #"},
      {0, 1, 1850, "] 1-Kohut,zem(-) kov(-) #"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LineOf(c.day, c.month, c.year), c.line) << c.day << "." << c.month << "." << c.year;
  }
}

// The first and last day of an entry must give its own year and the day before it the previous
// year, which also shows that entries follow each other without a gap.
TEST(ChineseSignLine, EveryEntryFromItsFirstDayAndTheDayBeforeIt) {
  for (const NewYearEntry& e : NewYearTable()) {
    SCOPED_TRACE(e.chineseYear);
    // Held as a count of days, so that taking one off crosses the ends of months and years
    // correctly.
    const chr::sys_days first = chr::year{e.first.year} / e.first.month / e.first.day;
    const chr::year_month_day before(first - chr::days{1});
    // The first entry starts on 1 January 1900 with the sign of 1899, and the day before it has
    // that sign too; chineseYear - 1 would be a year too early there.
    const std::int32_t beforeYear = static_cast<int>(before.year());
    EXPECT_EQ(LineOf(e.first.day, e.first.month, e.first.year), Expected(e.chineseYear));
    EXPECT_EQ(LineOf(e.last.day, e.last.month, e.last.year), Expected(e.chineseYear));
    // The day before the first entry (31 December 1899) comes from the cycles.
    const std::int32_t previous = beforeYear < 1900 ? 1899 : e.chineseYear - 1;
    EXPECT_EQ(LineOf(static_cast<int>(static_cast<unsigned>(before.day())),
                     static_cast<int>(static_cast<unsigned>(before.month())), beforeYear),
              Expected(previous));
  }
}

TEST(ChineseSignLine, YearsBeforeTheTableAreMarkedFrom22JanuaryTo20February) {
  for (std::int32_t year : {0, 1, 1066, 1850, 1899}) {
    // Walks 1826 days in all, 29 February of the leap year 0 included.
    for (chr::sys_days d = chr::year{year} / 1 / 1; d <= chr::sys_days(chr::year{year} / 12 / 31); d += chr::days{1}) {
      const chr::year_month_day ymd(d);
      const auto month = static_cast<std::int32_t>(static_cast<unsigned>(ymd.month()));
      const auto day = static_cast<std::int32_t>(static_cast<unsigned>(ymd.day()));
      // The last days of the old Chinese year take the sign of year - 1 and are never marked; the
      // mark starts with the new year on 22 January.
      const bool beforeNewYear = month == 1 && day < 22;
      const bool mark = (month == 1 && day >= 22) || (month == 2 && day <= 20);
      // Asserts rather than expects, so that one wrong rule stops at its first day instead of
      // filling the log.
      ASSERT_EQ(LineOf(day, month, year), Expected(beforeNewYear ? year - 1 : year, mark)) << day << "." << month << "." << year;
    }
  }
}

struct CycleCase {
  std::int32_t year;
  const char* sign;
};

TEST(CycleSign, TwelveAndTenYearCycles) {
  // Both cycles count from 1900. For 1975 the 75 years leave 3 in the cycle of twelve, the fourth
  // animal. Years before 1900 need a remainder that is not negative: year 0 is 1900 back, which
  // leaves 8 and so the ninth animal. The second element belongs to the animal, so Opica has
  // kov(+) in 1908 and in year 0 alike.
  const CycleCase cases[] = {
      {1900, "1-Potkan,kov(+) voda(+)"}, {1975, "4-Zajac,drevo(-) drevo(-)"}, {1899, "3-Kanec,zem(-) voda(-)"},
      {1908, "9-Opica,zem(+) kov(+)"},   {1909, "1-Kohut,zem(-) kov(-)"},     {0, "9-Opica,kov(+) kov(+)"},
      {-1, "8-Ovca,zem(-) ohen(-)"},     {2050, "7-Kon,kov(+) ohen(+)"},
  };
  for (const auto& c : cases) EXPECT_EQ(CycleSign(c.year), c.sign) << c.year;
  // At the ends of the type only the shape is checked: a complete sign holds exactly one blank,
  // between its two elements.
  for (std::int32_t y : {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    const std::string sign = CycleSign(y);
    EXPECT_EQ(std::count(sign.begin(), sign.end(), ' '), 1) << sign;
  }
  // The year before the smallest year still has its sign.
  EXPECT_EQ(LineOf(1, 1, std::numeric_limits<std::int32_t>::min()).substr(0, 2), "] ");
  // The largest year lies after the table, so it has no line even though CycleSign could name its
  // sign.
  EXPECT_EQ(LineOf(1, 1, std::numeric_limits<std::int32_t>::max()), kNone);
}

}  // namespace
