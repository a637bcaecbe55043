// The name's readings with their working: each letter as typed beside the
// capital it counts as, the sums and the reductions, ending with the shown
// text; and the name in the readings' JSON and text.
#include <gtest/gtest.h>

#include <string>

#include "chart/chart_readings.h"
#include "chart/reading_places.h"
#include "chart/readings_json.h"
#include "chart/readings_text.h"
#include "run/calculation_run.h"
#include "run/test_host.h"
#include "sheet/working.h"
#include "sheet/working_text.h"
#include "support/scratch_dir.h"

namespace numchart::testing {
namespace {

// Runs a whole calculation for 29.12.1975 with the given name and returns the readings by value,
// so they can be used after the host and the scratch directory are gone.
ChartReadings ReadingsWithName(const std::string& name) {
  testing_support::ScratchDir dir;
  testing_support::TestHost host("29", "12", "1975");
  host.name = name;
  host.recordWorking = true;
  ChartReadings readings;
  // The run hands out its Working only in this callback, so the readings are taken here. The time
  // and year are fixed to keep the result the same on every run. If the run never drew, the
  // readings would stay default-constructed.
  host.onDraw = [&](Working& working) { readings = ReadChartReadings({"12:00:00", 2024}, &working); };
  RunCalculation(host);
  return readings;
}

TEST(NameWorking, EachNumberShowsItsLettersAsTypedItsSumAndItsReduction) {
  // The blanks at both ends, the double blank and the hyphen each bring out one of the cleaning
  // steps expected for the name.
  const ChartReadings r = ReadingsWithName(" Anna-Mária  Nováková ");
  // The sums check each other: vowels 27 and consonants 38 make the 65 of all letters. Reduction
  // stops at 11, so 65 gives 11(65) and 38 gives 11, while 27 goes on to 9. The hyphen makes
  // Anna-Maria one word, so the first name's 36 covers both halves.
  const struct {
    Slot slot;
    const char* text;
    std::vector<std::string> steps;
  } cases[] = {
      {Slot::Name, "Anna-Maria Novakova",
       {"napísané:  Anna-Mária  Nováková ", "medzery na začiatku sa nepočítajú",
        "„-“ spája susedné písmená do jedného slova", "medzery navyše medzi slovami sa nepočítajú",
        "medzery na konci sa nepočítajú",
        "prevedené na veľké písmená bez diakritiky: n→N, n→N, a→A, á→A, r→R, i→I, a→A, o→O, v→V, á→A, k→K, o→O, "
        "v→V, á→A",
        "písmená: ANNAMARIA NOVAKOVA", "na grafe bez diakritiky -> Anna-Maria Novakova"}},
      {Slot::NameNumber, "11(65)",
       {"všetky písmená: A=1, n→N=5, n→N=5, a→A=1, M=4, á→A=1, r→R=9, i→I=9, a→A=1, N=5, o→O=6, v→V=4, á→A=1, "
        "k→K=2, o→O=6, v→V=4, á→A=1",
        "1+5+5+1+4+1+9+9+1+5+6+4+1+2+6+4+1 = 65", "6+5 = 11 -> 11(65)"}},
      {Slot::VowelNumber, "9",
       {"samohlásky: A=1, a→A=1, á→A=1, i→I=9, a→A=1, o→O=6, á→A=1, o→O=6, á→A=1", "1+1+1+9+1+6+1+6+1 = 27",
        "2+7 = 9"}},
      {Slot::ConsonantNumber, "11",
       {"spoluhlásky: n→N=5, n→N=5, M=4, r→R=9, N=5, v→V=4, k→K=2, v→V=4", "5+5+4+9+5+4+2+4 = 38", "3+8 = 11"}},
      {Slot::FirstNameNumber, "9",
       {"krstné meno (prvé slovo): A=1, n→N=5, n→N=5, a→A=1, M=4, á→A=1, r→R=9, i→I=9, a→A=1",
        "1+5+5+1+4+1+9+9+1 = 36", "3+6 = 9"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(r[c.slot], c.text) << PlaceOf(c.slot).key;
    EXPECT_EQ(WorkingText(SlotSteps(r, c.slot)), c.steps) << PlaceOf(c.slot).key;
  }
}

// The window's tooltip and the page's panel find the name's readings where
// the chart draws them.
TEST(NameWorking, EachOfTheNamesReadingsIsFoundWhereItIsDrawn) {
  const ChartReadings r = ReadingsWithName("Jana Nováková");
  for (Slot slot : kNameSlots) {
    const SlotPlace& place = PlaceOf(slot);
    // A point slightly right of and below the slot's corner falls inside the drawn text, because a
    // text's cell extends right and down from its position.
    const std::optional<ReadingAtPoint> hit = ReadingAt(r, place.x + 2, place.y + 5);
    // Stops the test here, since the lines below read through the optional and must not do so when
    // it is empty.
    ASSERT_TRUE(hit.has_value()) << place.key;
    EXPECT_EQ(hit->text, *r[slot]) << place.key;
    EXPECT_FALSE(hit->steps.empty()) << place.key;
  }
  // Without a name nothing is found there.
  const ChartReadings without = ReadingsWithName("");
  // The same point gives a reading when there is a name, so a miss here comes from the absent
  // reading and not from the place.
  EXPECT_FALSE(ReadingAt(without, PlaceOf(Slot::NameNumber).x + 2, PlaceOf(Slot::NameNumber).y + 5).has_value());
}

TEST(NameWorking, ANumberWithoutLettersOfItsKindSaysSo) {
  // Both letters are consonants, one typed as a capital with a caron and one small, and both count
  // as T=2. The vowel side has to give a sum of 0 rather than no steps.
  const ChartReadings r = ReadingsWithName("Ťt");
  EXPECT_EQ(WorkingText(SlotSteps(r, Slot::VowelNumber)), (std::vector<std::string>{"samohlásky: žiadne", "0 = 0"}));
  EXPECT_EQ(WorkingText(SlotSteps(r, Slot::ConsonantNumber)),
            (std::vector<std::string>{"spoluhlásky: Ť→T=2, t→T=2", "2+2 = 4"}));
  // The sum 2+2 is already a single digit, so it is shown without the parentheses that 11(65) has.
  EXPECT_EQ(r[Slot::NameNumber], "4");
}

TEST(NameWorking, TheReadingsCarryTheNameAsTypedAndItsLetters) {
  // The outer blanks must survive in the JSON's "typed" field, while the text output shows the
  // name without them.
  const ChartReadings r = ReadingsWithName(" Jana Nováková ");
  const std::string json = ReadingsJson(r, "29", "12", "1975", {});
  EXPECT_NE(json.find("  \"name\": {\n    \"typed\": \" Jana Nováková \",\n    \"letters\": \"JANA NOVAKOVA\"\n  },"),
            std::string::npos)
      << json;
  // Jana is 1+1+5+1 = 8.
  EXPECT_NE(json.find("\"firstNameNumber\": {\n      \"label\": \"Cislo krstneho mena:\",\n      \"name\": \"Cislo krstneho mena\",\n      \"text\": \"8\","),
            std::string::npos);
  const std::string text = ReadingsText(r);
  // All letters add up to 37, which reduces twice, 3+7 = 10 and 1+0 = 1, hence 1(37). The vowels
  // give 16 and so 7, the consonants 21 and so 3.
  EXPECT_NE(text.find("\nUskalia: 1,2,1,1\nMeno: Jana Nováková\nCislo mena: 1(37)\nCislo samohlasok: 7\n"
                      "Cislo spoluhlasok: 3\nCislo krstneho mena: 8\n"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace numchart::testing
