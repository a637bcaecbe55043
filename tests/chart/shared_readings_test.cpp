// Two charts' shared readings, against what the two dates give by hand.
#include "chart/shared_readings.h"

#include <gtest/gtest.h>

#include "chart_of_date.h"

namespace numchart::testing {
namespace {

int CountOf(const std::vector<std::vector<bool>>& flags) {
  int n = 0;
  for (const auto& row : flags) n += static_cast<int>(std::count(row.begin(), row.end(), true));
  return n;
}

TEST(SharedReadings, TheSameDateSharesEveryReading) {
  const ChartReadings a = ReadingsOf("29", "12", "1975"), b = ReadingsOf("29", "12", "1975");
  const PairShares shares = SharesOf(a, b);
  EXPECT_GT(shares.readings, 40);
  EXPECT_EQ(shares.shared, shares.readings);
  EXPECT_FALSE(shares.slotShared[static_cast<int>(Slot::Date)]);
  EXPECT_FALSE(shares.slotShared[static_cast<int>(Slot::Time)]);
  EXPECT_EQ(SharedBoxes(a, shares).size(), static_cast<std::size_t>(shares.shared));
}

// 29.12.1975 and 5.12.1975: the same Chinese year (Zajac, drevo), other
// signs of the zodiac and weekdays; the grid's digits 29121975 and 5121975
// give "11" and "7" on both, "22"/"2", "5"/"55" and "99"/"9" apart.
TEST(SharedReadings, TwoDatesShareOnlyWhatShowsAlike) {
  const ChartReadings a = ReadingsOf("29", "12", "1975"), b = ReadingsOf("5", "12", "1975");
  const PairShares shares = SharesOf(a, b);
  struct SlotCase {
    Slot slot;
    bool shared;
  };
  const SlotCase slots[] = {
      {Slot::ChineseSign, true}, {Slot::ChineseElement, true}, {Slot::Zodiac, false},
      {Slot::Weekday, false},    {Slot::Personality, false},
  };
  for (const auto& c : slots) {
    SCOPED_TRACE(PlaceOf(c.slot).key);
    EXPECT_EQ(shares.slotShared[static_cast<int>(c.slot)], c.shared);
  }
  struct CellCase {
    int row, column;
    bool shared;
  };
  // Rows from the top: 3 6 9, 2 5 8, 1 4 7.
  const CellCase cells[] = {{3, 1, true}, {3, 3, true}, {2, 1, false}, {2, 2, false}, {1, 3, false}};
  for (const auto& c : cells) {
    SCOPED_TRACE(::testing::Message() << "grid " << c.row << "," << c.column);
    EXPECT_EQ(shares.grid[c.row][c.column], c.shared);
  }
  EXPECT_LT(shares.shared, shares.readings);
  EXPECT_EQ(shares.shared, std::count(std::begin(shares.slotShared), std::end(shares.slotShared), true) + CountOf(shares.grid) +
                               CountOf(shares.levels) + CountOf(shares.pyramid));
}

// A reading that only one chart shows (the Chinese sign after 2050) counts
// once and is never shared; one that shows apart counts once too.
TEST(SharedReadings, AReadingOnOneChartOnlyCountsOnceAndIsNotShared) {
  const ChartReadings late = ReadingsOf("1", "3", "2052");
  ASSERT_FALSE(late[Slot::ChineseSign].has_value());
  const int alone = SharesOf(late, late).readings;
  ChartReadings withSign = late;
  withSign[Slot::ChineseSign] = "Drak";
  ChartReadings otherWeekday = late;
  otherWeekday[Slot::Weekday] = "1-nedela-Slnko";
  ChartReadings noApex = late;
  noApex.pyramid.apex.clear();
  ChartReadings otherApex = late;
  // As long as the apex it stands against, so that only the value differs.
  otherApex.pyramid.apex.assign(late.pyramid.apex.size(), late.pyramid.apex.front() == '1' ? '2' : '1');
  struct Case {
    const char* what;
    const ChartReadings& right;
    int readings;
    bool apexShared;
  };
  const Case cases[] = {{"sign on one", withSign, alone + 1, true},
                        {"weekdays apart", otherWeekday, alone, true},
                        {"apex on one", noApex, alone, false},
                        {"apexes apart", otherApex, alone, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const PairShares& shares : {SharesOf(late, c.right), SharesOf(c.right, late)}) {
      EXPECT_FALSE(shares.slotShared[static_cast<int>(Slot::ChineseSign)]);
      EXPECT_EQ(shares.pyramid[0][0], c.apexShared);
      EXPECT_EQ(shares.readings, c.readings);
      EXPECT_EQ(shares.shared, c.readings - 1);
    }
  }
}

// The value a reading shows is its text less the unreduced sum closing it.
TEST(SharedReadings, AValueIsSharedWhateverSumItCameFrom) {
  const ChartReadings base = ReadingsOf("1", "3", "2052");
  struct Case {
    const char *left, *right;
    bool shared;
  };
  const Case cases[] = {
      {"3(12)", "3", true},          {"3(12)", "3(21)", true},
      {"3(12)", "4(12)", false},     {"11", "2(11)", false},
      {"7-Ryby(Zajac)-Neptun", "7-Ryby(Drak)-Neptun", false},
      {"(12)", "(21)", false},       {"3(1x)", "3", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.left << " / " << c.right);
    ChartReadings a = base, b = base;
    a[Slot::Childhood] = c.left;
    b[Slot::Childhood] = c.right;
    a.pyramid.apex = c.left;
    b.pyramid.apex = c.right;
    const PairShares shares = SharesOf(a, b);
    EXPECT_EQ(shares.slotShared[static_cast<int>(Slot::Childhood)], c.shared);
    EXPECT_EQ(shares.pyramid[0][0], c.shared);
  }
}

}  // namespace
}  // namespace numchart::testing
