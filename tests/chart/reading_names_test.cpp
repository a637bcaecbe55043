// Every reading has one name, the same on every surface, and no two readings
// share one: the two fixed elements and the four cycles included.
#include "chart/reading_names.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "chart/readings_json.h"
#include "support/recorded_run.h"

namespace numchart::testing {
namespace {

// The cell functions take row and column, counted from 0. An empty name marks a cell that holds no
// reading, such as the grid's (1, 0).
TEST(ReadingNames, NameEachKindOfReading) {
  const struct {
    std::string name, expected;
  } cases[] = {
      {SlotName(Slot::KarmicSum), "Karmicky sucet"},
      {SlotName(Slot::Time), "Čas výpočtu"},
      {SlotName(Slot::ZodiacElement), "Nemenny zivel (Zvieratnik)"},
      {SlotName(Slot::ChineseElement), "Nemenny zivel (Cinsky zvieratnik)"},
      {SlotName(Slot::Cycle3), "Deväťročný životný cyklus 3"},
      {GridCellName(0, 4), "Mriežka, uhlopriečka 1, 5, 9"},
      {GridCellName(1, 4), "Mriežka, riadok 3, 6, 9"},
      {GridCellName(1, 3), "Mriežka, číslica 9"},
      {GridCellName(3, 1), "Mriežka, číslica 1"},
      {GridCellName(4, 0), "Mriežka, súčet v kruhu"},
      {GridCellName(4, 2), "Mriežka, stĺpec 4, 5, 6"},
      {GridCellName(4, 4), "Mriežka, uhlopriečka 3, 5, 7"},
      {GridCellName(1, 0), ""},
      {LevelCellName(1, 1), "Úroveň mentalna, den"},
      {LevelCellName(6, 5), "Úroveň energicka, medzi"},
      {LevelCellName(0, 3), ""},
      {PyramidCellName(0, 0), "Pyramída, vonkajší vrchol"},
      {PyramidCellName(3, 0), "Pyramída, základ z mesiaca"},
      // The text view heads the grid's rows as the row sums are named.
      {GridRowNames()[1], "riadok 3, 6, 9"},
      {PyramidRowNames()[3], "základ"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.name, c.expected);
}

// Each name goes into a set and is counted at the same time, so a name used twice leaves the set
// smaller than the count. Slots carry their name beside their value, while the three tables have
// theirs in a separate "names" object of the same shape.
TEST(ReadingNames, NoTwoReadingsShareANameAndTheJsonCarriesThemAll) {
  const auto run = testing_support::RunRecorded("29", "12", "1975", {"12:00:00", 2024});
  const auto json = nlohmann::ordered_json::parse(ReadingsJson(run.readings, "29", "12", "1975", {}));
  std::set<std::string> names;
  std::size_t count = 0;
  for (const auto& [key, slot] : json["slots"].items()) {
    names.insert(slot["name"].get<std::string>());
    ++count;
  }
  for (const char* table : {"grid", "levels", "pyramid"}) {
    // The sizes must agree before the loops go on, because one pair of indices serves both the
    // table and its names.
    ASSERT_EQ(json["names"][table].size(), json[table].size()) << table;
    for (std::size_t r = 0; r < json[table].size(); ++r) {
      ASSERT_EQ(json["names"][table][r].size(), json[table][r].size()) << table;
      for (const auto& name : json["names"][table][r]) {
        // Cells without a reading share the empty name, so counting them would look like
        // duplicates.
        if (name.get<std::string>().empty()) continue;
        names.insert(name.get<std::string>());
        ++count;
      }
    }
  }
  EXPECT_EQ(names.size(), count);
  // Row headings are only matched in number with the rows of their table. They label rows and are
  // not readings, so they stay out of the set.
  EXPECT_EQ(json["names"]["gridRows"].size(), json["grid"].size());
  EXPECT_EQ(json["names"]["pyramidRows"].size(), json["pyramid"].size());
}

}  // namespace
}  // namespace numchart::testing
