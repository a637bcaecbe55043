// The pair's readings: both people's readings as alone, each compared
// reading flagged, and the count.
#include "chart/pair_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "chart/readings_json.h"
#include "chart_of_date.h"

namespace numchart::testing {
namespace {

TEST(PairJson, FlagsEachComparedReadingOnBothPeople) {
  // The two dates differ only in the day, so the year's Chinese sign is the same, while 29
  // December is Capricorn and 5 December Sagittarius.
  const ChartReadings a = ReadingsOf("29", "12", "1975"), b = ReadingsOf("5", "12", "1975");
  const PairShares shares = SharesOf(a, b);
  const std::string left = ReadingsJson(a, "29", "12", "1975", {}), right = ReadingsJson(b, "5", "12", "1975", {});
  const auto json = nlohmann::json::parse(PairJson(left, right, shares));
  EXPECT_EQ(json["shared"]["count"], shares.shared);
  EXPECT_EQ(json["shared"]["of"], shares.readings);
  ASSERT_EQ(json["people"].size(), 2u);
  for (const auto& person : json["people"]) {
    EXPECT_EQ(person["slots"]["chineseSign"]["shared"], true);
    EXPECT_EQ(person["slots"]["zodiac"]["shared"], false);
    // The date is not among the compared readings, so it must carry no flag at all, not a false
    // one.
    EXPECT_FALSE(person["slots"]["date"].contains("shared"));
    EXPECT_EQ(person["gridShared"][3][1], true);
    EXPECT_EQ(person["gridShared"][2][1], false);
  }
  // Without the flags, each person's readings are as alone.
  auto first = json["people"][0];
  // Works on a copy of the first person. Once the added flags are taken out, what is left must
  // equal the JSON that went in.
  for (auto& [key, slot] : first["slots"].items()) slot.erase("shared");
  for (const char* flags : {"gridShared", "levelsShared", "pyramidShared"}) first.erase(flags);
  EXPECT_EQ(first, nlohmann::json::parse(left));
  // The second argument stays the second person.
  EXPECT_EQ(json["people"][1]["date"]["day"], "5");
}

}  // namespace
}  // namespace numchart::testing
