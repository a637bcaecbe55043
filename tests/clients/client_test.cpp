/*
 * Tests the check that a typed client passes before it is kept, and the key that tells whether two
 * clients are the same. CheckClient returns either a tidied client or a refusal text, and
 * ClientKey is then built from the tidied client. The key tests therefore go through both
 * functions, and differences in typing such as "05" for "5" have to be gone by the end of that
 * path.
 */
#include "clients/client.h"

#include <gtest/gtest.h>

#include <string>

namespace numchart {
namespace {

// Tidying trims the blanks around the name and takes the leading zero from the day and month, but
// the year "0980" keeps its zero. The day may have at most two digits, so "001" is refused
// although its value is 1. The day is also checked against its month: 29 February passes in 2000
// and fails in 1900, which was no leap year.
TEST(Client, KeepsAClientTidiedOrSaysWhyNot) {
  // Exactly at the limit, so it must be kept; the refused case adds one more character to it.
  const std::string longNote(kNoteLength, 'x');
  const struct {
    Client typed;
    std::optional<Client> kept;
    const char* refusal;
  } cases[] = {
      {{"Ľudovít Štúr", "29", "10", "1815", "básnik"}, Client{"Ľudovít Štúr", "29", "10", "1815", "básnik"}, ""},
      {{"  Jana Nováková\t", " 05 ", "03", "0980", ""}, Client{"Jana Nováková", "5", "3", "0980", ""}, ""},
      {{"Eva", "29", "2", "2000", longNote}, Client{"Eva", "29", "2", "2000", longNote}, ""},
      {{"Eva", "29", "2", "2000", "=1+1"}, Client{"Eva", "29", "2", "2000", "=1+1"}, ""},
      {{"", "1", "1", "2000", ""}, std::nullopt, "chýba meno"},
      {{" \t ", "1", "1", "2000", ""}, std::nullopt, "chýba meno"},
      {{"Eva", "0", "1", "2000", ""}, std::nullopt, "deň musí byť číslo od 1 do 31"},
      {{"Eva", "32", "1", "2000", ""}, std::nullopt, "deň musí byť číslo od 1 do 31"},
      {{"Eva", "", "1", "2000", ""}, std::nullopt, "deň musí byť číslo od 1 do 31"},
      {{"Eva", "001", "1", "2000", ""}, std::nullopt, "deň musí byť číslo od 1 do 31"},
      {{"Eva", "1a", "1", "2000", ""}, std::nullopt, "deň musí byť číslo od 1 do 31"},
      {{"Eva", "+1", "1", "2000", ""}, std::nullopt, "deň musí byť číslo od 1 do 31"},
      {{"Eva", "1", "13", "2000", ""}, std::nullopt, "mesiac musí byť číslo od 1 do 12"},
      {{"Eva", "1", "0", "2000", ""}, std::nullopt, "mesiac musí byť číslo od 1 do 12"},
      {{"Eva", "1", "1", "0", ""}, std::nullopt, "rok musí byť číslo od 1 do 9999"},
      {{"Eva", "1", "1", "19755", ""}, std::nullopt, "rok musí byť číslo od 1 do 9999"},
      {{"Eva", "1", "1", "-975", ""}, std::nullopt, "rok musí byť číslo od 1 do 9999"},
      {{"Eva", "29", "2", "1900", ""}, std::nullopt, "ten mesiac nemá toľko dní"},
      {{"Eva", "31", "4", "2000", ""}, std::nullopt, "ten mesiac nemá toľko dní"},
      {{"Eva", "1", "1", "2000", longNote + "x"}, std::nullopt, "poznámka je dlhšia ako 1000 znakov"},
      {{"Eva", "1", "1", "2000", "\xC3"}, std::nullopt, "poznámka nie je v UTF-8"},
  };
  for (const auto& c : cases) {
    const CheckedClient checked = CheckClient(c.typed);
    EXPECT_EQ(checked.client, c.kept) << c.typed.name << ' ' << c.typed.day << '.' << c.typed.month << '.'
                                      << c.typed.year;
    // An accepted client must come with an empty refusal, so a caller can rely on either field.
    EXPECT_EQ(checked.refusal, c.refusal) << c.typed.name << ' ' << c.typed.day;
  }
}

TEST(Client, RefusesANameByTheRuleOfTheLettersOfAName) {
  // Digits, a broken UTF-8 sequence and letters outside the Latin script. Only the presence of a
  // refusal is checked, so its wording may change without touching this test.
  for (const char* name : {"Jana 2", "R2-D2", "\xC3\x28", "Ανна"}) {
    const CheckedClient checked = CheckClient({name, "1", "1", "2000", ""});
    EXPECT_FALSE(checked.client) << name;
    EXPECT_FALSE(checked.refusal.empty()) << name;
  }
  // The letters are all good here; the name is refused for its length alone.
  EXPECT_FALSE(CheckClient({std::string(200, 'a'), "1", "1", "2000", ""}).client);
}

// The client must be one that CheckClient accepts: the optional is dereferenced without a check,
// and for a refused client that is undefined behaviour.
std::string KeyOf(Client typed) { return ClientKey(*CheckClient(typed).client); }

// The note is no part of the key, while a change in the day, the month or the year makes another
// client. Capitals, diacritics and doubled blanks in the name make no difference.
TEST(Client, IsTheSameClientByFoldedNameAndDay) {
  const Client jana{"Jana Nováková", "5", "3", "1980", "prvá návšteva"};
  const struct {
    Client other;
    bool same;
  } cases[] = {
      {{"Jana Nováková", "5", "3", "1980", "iná poznámka"}, true},
      {{"jana novakova", "05", "03", "1980", ""}, true},
      {{"JANA  NOVÁKOVÁ ", "5", "3", "1980", ""}, true},
      {{"Jana Nováková", "5", "3", "1981", ""}, false},
      {{"Jana Nováková", "6", "3", "1980", ""}, false},
      {{"Jana Novákova-Malá", "5", "3", "1980", ""}, false},
      {{"Jan Novák", "5", "3", "1980", ""}, false},
      // The day and month are not interchangeable.
      {{"Jana Nováková", "3", "5", "1980", ""}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeyOf(c.other) == KeyOf(jana), c.same) << c.other.name << ' ' << c.other.day << '.' << c.other.month;
  // A year written with its leading zero is the same year.
  EXPECT_EQ(KeyOf({"Eva", "1", "1", "0980", ""}), KeyOf({"Eva", "1", "1", "980", ""}));
}

}  // namespace
}  // namespace numchart
