/*
 * Tests the client search in its two steps: FoldForSearch brings text to a plain lower-case form,
 * and MatchesQuery compares a folded query with the text that SearchTextOf prepares from a client.
 * Both sides have to be folded alike, or "ŠTÚR" would not find "Ľudovít Štúr".
 */
#include "clients/client_search.h"

#include <gtest/gtest.h>

namespace numchart {
namespace {

TEST(ClientSearch, FoldsCaseDiacriticsAndBlanks) {
  const struct {
    const char* text;
    const char* folded;
  } cases[] = {
      {"Ľudovít Štúr", "ludovit stur"},
      {"ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ", "aacdeillnoorstuyz"},
      {"áäčďéíĺľňóôŕšťúýž", "aacdeillnoorstuyz"},
      {"ĚŘŮěřů", "erueru"},
      {"ŐŰőű ÖÜöü ßẞ", "ouou ouou ss\xE1\xBA\x9E"},
      {"Łódź łza Ørsted Æsir Œuvre Þór IJssel", "lodz lza orsted aesir oeuvre thor ijssel"},
      // Decomposed, as some keyboards and systems write it.
      {"S\xCC\x8Ctu\xCC\x81r", "stur"},
      {"  Jana \t  Nováková\xC2\xA0 ", "jana novakova"},
      // Outside Latin, kept; not UTF-8, kept; no letter, kept.
      {"Анна", "Анна"},
      {"\xFF" "Eva", "\xFF" "eva"},
      {"29.12.1975 × ÷", "29.12.1975 × ÷"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
}

// All words of the query must match, in any order, so "jana stur" finds nobody. Letters match
// inside a word, as "a" does in "jana", but numbers match whole parts of the date: "9.10" does not
// find 29.10 and "815" does not find 1815. Leading zeros do not matter.
TEST(ClientSearch, FindsByNameWithoutDiacriticsAndByDate) {
  const ClientSearchText stur = SearchTextOf({"Ľudovít Štúr", "29", "10", "1815", ""});
  const ClientSearchText jana = SearchTextOf({"Jana Nováková", "5", "3", "1980", ""});
  const struct {
    const char* query;
    bool findsStur, findsJana;
  } cases[] = {
      {"", true, true},
      {"stur", true, false},
      {"ŠTÚR", true, false},
      {"ľudo", true, false},
      {"nov", false, true},
      {"a", false, true},
      {"jana novak", false, true},
      {"novak jana", false, true},
      {"jana stur", false, false},
      {"29.10.1815", true, false},
      {"29.10", true, false},
      {"1815", true, false},
      {"10.1815", true, false},
      {"5.3.1980", false, true},
      {"05.03.1980", false, true},
      {"05.03", false, true},
      {"1980 jana", false, true},
      {"9.10", false, false},
      {"15.3", false, false},
      {"815", false, false},
      {"1981", false, false},
  };
  for (const auto& c : cases) {
    // MatchesQuery is given the query already folded; it is not handed the raw text.
    const std::string query = FoldForSearch(c.query);
    EXPECT_EQ(MatchesQuery(stur, query), c.findsStur) << c.query;
    EXPECT_EQ(MatchesQuery(jana, query), c.findsJana) << c.query;
  }
}

}  // namespace
}  // namespace numchart
