/*
 * Checks NewYearTable against an independent list of new-year days and checks that its entries
 * form one unbroken run of days. The expected days come from kPublished with kCorrected laid over
 * it, keyed by year. The first test compares the start of each entry with that list, and the
 * second joins the end of each entry to the start of the next, so together they fix both ends of
 * the Chinese years.
 */
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

#include "chinese_sign/chinese_sign.h"
#include "chinese_sign/new_year_table.h"

using namespace numchart;
namespace chr = std::chrono;

namespace {

// The new-year days month-day, one row a decade from 1900, as published.
const char* const kPublished[] = {
    "01-31 02-19 02-08 01-29 02-16 02-04 01-25 02-13 02-02 01-22",
    "02-10 01-30 02-18 02-06 01-26 02-14 02-03 01-23 02-11 02-01",
    "02-20 02-08 01-28 02-16 02-05 01-25 02-13 02-02 01-23 02-10",
    "01-30 02-17 02-06 01-26 02-14 02-04 01-24 02-11 01-31 02-19",
    "02-08 01-27 02-15 02-05 01-25 02-13 02-02 01-22 02-10 01-29",
    "02-17 02-06 01-27 02-14 02-03 01-24 02-12 01-31 02-18 02-08",
    "01-28 02-15 02-05 01-25 02-13 02-02 01-21 02-09 01-30 02-17",
    "02-06 01-27 02-15 02-03 01-23 02-11 01-31 02-18 02-07 01-28",
    "02-16 02-05 01-25 02-13 02-02 02-20 02-09 01-29 02-17 02-06",
    "01-27 02-15 02-04 01-23 02-10 01-31 02-19 02-07 01-28 02-16",
    "02-04 01-24 02-12 02-01 01-22 02-09 01-29 02-18 02-07 01-26",
    "02-14 02-03 01-23 02-10 01-31 02-19 02-08 01-28 02-16 02-05",
    "01-25 02-12 02-01 01-22 02-10 01-29 02-17 02-06 01-26 02-13",
    "02-03 01-23 02-11 01-31 02-19 02-08 01-28 02-15 02-04 01-26",
    "02-12 02-01 01-22 01-10 01-30 02-17 02-06 01-26 02-14 02-02",
    "01-23",
};

// Four published days are wrong against the Chinese calendar.
const std::map<int, std::string> kCorrected = {{1925, "01-24"}, {2000, "02-05"}, {2039, "01-24"}, {2043, "02-10"}};

// Numbers the cells by their position alone: the year runs on from row to row, so a cell left out
// or added would shift all the years after it. Fifteen rows of ten and one last cell give 1900 to
// 2050.
std::map<int, std::pair<int, int>> ExpectedNewYearDays() {
  std::map<int, std::pair<int, int>> days;
  int year = 1900;
  for (const char* row : kPublished) {
    std::istringstream in(row);
    std::string cell;
    for (; in >> cell; ++year) {
      const auto fix = kCorrected.find(year);
      // The correction replaces the text of the cell before it is split, so 2043 becomes "02-10",
      // which is stored as the pair 2 and 10.
      if (fix != kCorrected.end()) cell = fix->second;
      days[year] = {std::stoi(cell.substr(0, 2)), std::stoi(cell.substr(3, 2))};
    }
  }
  return days;
}

// Turns a day into a count of days, so that neighbours can be compared across the ends of months
// and years.
chr::sys_days ToSysDays(const CalendarDay& d) {
  return chr::year{d.year} / chr::month{static_cast<unsigned>(d.month)} / chr::day{static_cast<unsigned>(d.day)};
}

bool Valid(const CalendarDay& d) {
  return (chr::year{d.year} / chr::month{static_cast<unsigned>(d.month)} / chr::day{static_cast<unsigned>(d.day)}).ok();
}

TEST(NewYearTable, FirstDaysAreTheCorrectedNewYearDays) {
  const auto expected = ExpectedNewYearDays();
  ASSERT_EQ(expected.size(), 151u);
  const auto& table = NewYearTable();
  // One entry more than the expected days: the front one is Chinese year 1899, of which the table
  // holds only the part that falls in 1900.
  ASSERT_EQ(table.size(), 152u);
  EXPECT_EQ(table.front().chineseYear, 1899);
  // Starts at 1 because the front entry begins on 1 January 1900, which is no new-year day.
  for (std::size_t i = 1; i < table.size(); ++i) {
    const NewYearEntry& e = table[i];
    SCOPED_TRACE(e.chineseYear);
    ASSERT_EQ(e.chineseYear, static_cast<std::int32_t>(1899 + i));
    EXPECT_EQ(e.first.year, e.chineseYear);
    EXPECT_EQ(std::make_pair(e.first.month, e.first.day), expected.at(e.chineseYear));
    // Every Chinese new year falls between 21 January and 20 February.
    const int md = e.first.month * 100 + e.first.day;
    // Month times 100 plus day keeps the order of the calendar: 21 January gives 121 and 20
    // February gives 220.
    EXPECT_GE(md, 121);
    EXPECT_LE(md, 220);
  }
}

TEST(NewYearTable, EntriesFollowEachOtherWithoutGapOrOverlap) {
  const auto& table = NewYearTable();
  EXPECT_EQ(ToSysDays(table.front().first), chr::sys_days(chr::year{1900} / 1 / 1));
  EXPECT_EQ(ToSysDays(table.front().last), chr::sys_days(chr::year{1900} / 1 / 30));
  EXPECT_EQ(ToSysDays(table.back().first), chr::sys_days(chr::year{2050} / 1 / 23));
  EXPECT_EQ(ToSysDays(table.back().last), chr::sys_days(chr::year{2051} / 2 / 10));
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].chineseYear);
    // Validity comes before the conversion, because chrono also converts a day that does not
    // exist: 30 February of a leap year would pass as 1 March.
    ASSERT_TRUE(Valid(table[i].first));
    ASSERT_TRUE(Valid(table[i].last));
    EXPECT_LT(ToSysDays(table[i].first), ToSysDays(table[i].last));
    if (i + 1 < table.size()) {
      // The last day belongs to its entry: 1899 ends on 30 January 1900 and 1900 begins on the
      // 31st.
      EXPECT_EQ(ToSysDays(table[i].last) + chr::days{1}, ToSysDays(table[i + 1].first));
    }
  }
}

}  // namespace
