/*
 * Table tests for splitting a typed line into a name and a date, and for building a saved chart's
 * file stem. Each row pairs an input with its exact result, and a mismatch prints the row's input,
 * so new cases need only a row.
 */
#include "run/person_line.h"
#include "run/form_facts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace numchart {

// Has to stand in numchart itself, outside the unnamed namespace: googletest finds it by
// argument-dependent lookup on PersonLine.
void PrintTo(const PersonLine& line, std::ostream* out) {
  *out << '"' << line.name << "\" " << line.date.day << '.' << line.date.month << '.' << line.date.year;
}

namespace {

TEST(PersonLine, TakesTheNameAndTheDateInEitherOrder) {
  const DateFields date{"29", "12", "1975"};
  const struct {
    const char* line;
    std::optional<PersonLine> person;
  } cases[] = {
      {"Jana Nováková 29.12.1975", PersonLine{"Jana Nováková", date}},
      {"29.12.1975 Jana Nováková", PersonLine{"Jana Nováková", date}},
      {"  29. 12. 1975\tJana  Nováková \n", PersonLine{"Jana  Nováková", date}},
      {"Jana Nováková 29 12 1975", PersonLine{"Jana Nováková", date}},
      {"29 12 1975 Jana", PersonLine{"Jana", date}},
      {"Jana\xC2\xA0" "1975-12-29", PersonLine{"Jana", date}},
      {"Anna-Mária 29/12/1975", PersonLine{"Anna-Mária", date}},
      {"29.12.1975", PersonLine{"", date}},
      // The name is not this rule's to judge: the run refuses it.
      {"29.12.1975 Jana 5", PersonLine{"Jana 5", date}},
      {"Jana", std::nullopt},
      {"", std::nullopt},
      {"Jana 29.12.1975 Nováková", std::nullopt},
      {"Jana29.12.1975", std::nullopt},
      {"29.12 Jana", std::nullopt},
      // The date as a paste leaves it in the fields.
      {"Jana 05.03.75", PersonLine{"Jana", DateFields{"5", "3", "1975"}}},
  };
  // The fixed 2026 decides the two-digit row: 2075 would lie after it, so "75" becomes 1975
  // whatever the real date.
  for (const auto& c : cases) EXPECT_EQ(ParsePersonLine(c.line, 2026), c.person) << c.line;
}

}  // namespace
}  // namespace numchart

namespace numchart {
namespace {

// Runs of blanks and hyphens collapse into one hyphen, accented letters lose their accents, and
// the curly apostrophe vanishes. A blank name leaves no empty part between hyphens.
TEST(SavedChartStem, NamesTheChartByItsNameInASafeFormAndItsDate) {
  const struct {
    const char* name;
    const char* stem;
  } cases[] = {
      {"", "numchart-29-12-1975"},
      {"  ", "numchart-29-12-1975"},
      {"Jana Nováková", "numchart-Jana-Novakova-29-12-1975"},
      {"  Anna-Mária   O’Neill ", "numchart-Anna-Maria-ONeill-29-12-1975"},
      {"Jana - Nováková", "numchart-Jana-Novakova-29-12-1975"},
      // A refused name names nothing.
      {"Jana/5", "numchart-29-12-1975"},
  };
  for (const auto& c : cases) EXPECT_EQ(SavedChartStem("29", "12", "1975", c.name), c.stem) << c.name;
}

}  // namespace
}  // namespace numchart
