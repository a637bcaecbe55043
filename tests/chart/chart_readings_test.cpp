/*
 * Tests the readings taken from hand-built Sheets, and their forms as tables, plain text and JSON.
 * The helper loads a Sheet into the shared Sheet and birth date globals, adds the grid's lines and
 * reads the chart from them, so a later load replaces what an earlier one left there. One list of
 * cases with missing lines serves both the slot test and the text test. The label tests need no
 * Sheet and compare the slot places with the background's labels.
 */
#include "chart/chart_readings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "chart/background.h"
#include "chart/readings_json.h"
#include "chart/readings_text.h"
#include "chart_fixture.h"

namespace numchart::testing {
namespace {

// WriteGridLines has to come between the load and the reading: it adds the "~" and "|" lines,
// which the hand-built Sheets leave out.
ChartReadings ReadingsOf(const RunSheet& sheet, const ChartClock& clock = kClock2024) {
  sheet.Load();
  WriteGridLines();
  return ReadChartReadings(clock);
}

struct MissingCase {
  const char* name;
  RunSheet (*sheet)();
  std::vector<Slot> empty;  // exactly these slots have no text
};

const MissingCase kMissing[] = {
    {"Complete", Sheet29121975, {}},
    {"AfterTheLastChineseYear", Sheet1032052, {Slot::ChineseSign, Slot::ChineseElement}},
    {"RejectedWithoutZodiac", Sheet32131975, {Slot::Zodiac, Slot::ZodiacElement}},
    {"RejectedWithoutWeekdayAndZodiac", Sheet0002001, {Slot::Weekday, Slot::Zodiac, Slot::ZodiacElement}},
};

// The comparison works both ways: a slot that is empty without being listed fails, and so does a
// listed slot that has a text.
TEST(ChartReadings, AMissingLineLeavesExactlyItsOwnSlotsEmpty) {
  for (const MissingCase& c : kMissing) {
    SCOPED_TRACE(c.name);
    const ChartReadings r = ReadingsOf(c.sheet());
    // A Sheet without a name has none of the name's slots.
    for (int i = 0; i < kSlotCount; ++i) {
      const Slot slot = static_cast<Slot>(i);
      const bool expectEmpty = IsNameSlot(slot) || std::find(c.empty.begin(), c.empty.end(), slot) != c.empty.end();
      EXPECT_EQ(!r[slot].has_value(), expectEmpty) << PlaceOf(slot).key;
    }
  }
}

TEST(ChartReadings, ReadingLeavesTheSheetAsItIs) {
  Sheet29121975().Load();
  WriteGridLines();
  // Copied into a string of its own after the grid lines are added, so the comparison sees what
  // the reading alone would change.
  const std::string before(SheetContent());
  ReadChartReadings(kClock2024);
  EXPECT_EQ(SheetContent(), before);
}

// Checked in one direction: a slot with a label must find it on the background, while a background
// label without a slot passes.
TEST(ChartReadings, SlotLabelsAreTheBackgroundsLabels) {
  for (int i = 0; i < kDateSlotCount; ++i) {
    const SlotPlace& place = PlaceOf(static_cast<Slot>(i));
    if (std::string_view(place.label).empty()) continue;
    bool onBackground = false;
    for (const BackgroundLabel& l : BackgroundLabels()) onBackground = onBackground || place.label == std::string(l.text);
    EXPECT_TRUE(onBackground) << place.key << ": " << place.label;
  }
}

// The name's labels are the chart's own: on no background label, and each
// its own.
TEST(ChartReadings, NameLabelsAreNewToTheChart) {
  // The list starts with the background's labels and grows by each name label once checked, so one
  // search finds a clash with either.
  std::vector<std::string> seen;
  for (const BackgroundLabel& l : BackgroundLabels()) seen.emplace_back(l.text);
  for (Slot slot : kNameSlots) {
    const std::string label = PlaceOf(slot).label;
    EXPECT_FALSE(label.empty());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), label), seen.end()) << label;
    EXPECT_EQ(label.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ :"), std::string::npos) << label;
    seen.push_back(label);
  }
}

// Exactly two 2s count as 22, so the left column is 3 + 22 + 1 + 1 = 27, shown as 9(27), and the
// middle row is 22 + 5 = 27. The pyramid's base reduces month 12 to 3, day 29 to 2 and year 1975
// (sum 22) to 4. Above it stand 3 + 2 = 5 and 2 + 4 = 6, then 5 + 6 = 11 reduced to 2, and at the
// top 3 + 4 = 7.
TEST(ChartReadings, TablesShowTheGridTheLevelsAndThePyramidAsDrawn) {
  const ChartReadings r = ReadingsOf(Sheet29121975());
  // 29.12.1975 with the karmic sum 936: grid rows from the top, with their sums.
  EXPECT_EQ(GridRows(r), (TextTable{{"", "", "", "", "7(34)"},
                                    {"", "3", "6", "999", "9(36)"},
                                    {"", "22", "5", "", "9(27)"},
                                    {"", "11", "", "7", "9"},
                                    {"45", "9(27)", "2(11)", "7(34)", "6(15)"}}));
  const TextTable levels = LevelRows(r);
  // An assertion that ends the test, as the next line indexes the table.
  ASSERT_EQ(levels.size(), 7u);
  EXPECT_EQ(levels[1], (std::vector<std::string>{"mentalna", "9,", "", "9,", "9,", "3,"}));
  EXPECT_EQ(PyramidRows(r), (TextTable{{"7"}, {"2"}, {"5", "6"}, {"3(12)", "2(29)", "4(22)"}}));
}

TEST(ReadingsText, ALineALabelAndEveryDrawnText) {
  for (const MissingCase& c : kMissing) {
    SCOPED_TRACE(c.name);
    const std::string text = ReadingsText(ReadingsOf(c.sheet()));
    for (const DrawnText& d : Draw(c.sheet())) EXPECT_NE(text.find(d.text), std::string::npos) << d.text;
  }
  const std::string text = ReadingsText(ReadingsOf(Sheet29121975()));
  EXPECT_TRUE(text.starts_with("Zadany datum: 29.12.1975\n14:30:00\nOsobnostne cislo: 11-Nevyvazenost\n")) << text;
  // The line ":27(14)5" gives this text: 1975 + 27 = 2002, then the reduced sum 5 with 14 in
  // parentheses.
  EXPECT_NE(text.find("\nDevatrocne zivotne cykly: 1. od r. 2002 - 27 r.: 5(14)\n"), std::string::npos);
  EXPECT_NE(text.find("\nUroven\tden\tmesiac\trok\tKS\tmedzi\n"), std::string::npos);
  // A missing slot keeps its line, with nothing after the label.
  EXPECT_NE(ReadingsText(ReadingsOf(Sheet1032052())).find("\nCinsky zvieratnik: \n"), std::string::npos);
}

TEST(ReadingsJson, KeepsTheTypedDateAndReplacesBytesThatAreNoUtf8) {
  const ChartReadings r = ReadingsOf(Sheet29121975());
  // The month is passed as a lone 0xFF byte although the Sheet says 12, so the result shows that
  // the typed text is kept. That byte is not valid UTF-8 and must come back as U+FFFD, three bytes
  // long. The ordered JSON type keeps the keys as written; the plain one would sort them and hide
  // a changed order.
  const auto json = nlohmann::ordered_json::parse(ReadingsJson(r, "29", "\xff", "1975", {}));
  EXPECT_EQ(json["date"]["month"], "\xEF\xBF\xBD");
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"date", "status", "messages", "slots", "grid", "gridSteps", "levels",
                                            "levelsSteps", "pyramid", "pyramidSteps", "names"}));
  EXPECT_EQ(json["slots"]["zodiacElement"]["label"], "Nemenny zivel:");
  EXPECT_EQ(json["slots"]["zodiacElement"]["text"], "zem(-),voda(-)");
}

}  // namespace
}  // namespace numchart::testing
