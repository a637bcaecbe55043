/*
 * Pins down FoldName, which turns a typed UTF-8 name into capitals for the calculation, a readable
 * form for display and a record of what became of each typed character, or else into a refusal
 * text. The first table covers accepted names, the second the refusals with their exact wording,
 * and the last test the per-character record. A blank input is accepted as an empty name, while
 * one with joiners but no letter is refused.
 */
#include "numerology/name_letters.h"

#include <gtest/gtest.h>

#include <string>

namespace numchart {
namespace {

TEST(NameLetters, FoldsSlovakAndCzechNamesToCapitalsAndSingleBlanks) {
  const struct {
    const char* typed;
    // Capitals with single blanks between words; hyphens and apostrophes are dropped, so the parts
    // they join become one word. In "Jana - Nováková" the blanks on both sides of the hyphen still
    // come down to one.
    const char* letters;
    // Keeps the typed case and the joiners but loses the accents; a typographic hyphen or
    // apostrophe comes out as its ASCII form.
    const char* shown;
  } cases[] = {
      {"Jana Nováková", "JANA NOVAKOVA", "Jana Novakova"},
      {"áäčďéěíĺľňóôöŕřšťúůüýž", "AACDEEILLNOOORRSTUUUYZ", "aacdeeillnooorrstuuuyz"},
      {"ÁÄČĎÉĚÍĹĽŇÓÔÖŔŘŠŤÚŮÜÝŽ", "AACDEEILLNOOORRSTUUUYZ", "AACDEEILLNOOORRSTUUUYZ"},
      {"Chrobák", "CHROBAK", "Chrobak"},
      {"Anna-Mária Nováková", "ANNAMARIA NOVAKOVA", "Anna-Maria Novakova"},
      {"D'Arc", "DARC", "D'Arc"},
      {"O\u2019Neill", "ONEILL", "O'Neill"},
      {"Anna\u2010Mária", "ANNAMARIA", "Anna-Maria"},
      {"  Jana \t  Nováková  ", "JANA NOVAKOVA", "Jana Novakova"},
      {"Jana\u00a0Nováková", "JANA NOVAKOVA", "Jana Novakova"},
      {"Jana - Nováková", "JANA NOVAKOVA", "Jana - Novakova"},
      // Marks typed apart from their letters, as some keyboards send them.
      {"Nova\u0301kova\u0301", "NOVAKOVA", "Novakova"},
      {"Ångström Ḱ", "ANGSTROM K", "Angstrom K"},  // a letter from the wider Latin range
      {"dana", "DANA", "dana"},
      {"Ján Pavol Mária Jozef Novák", "JAN PAVOL MARIA JOZEF NOVAK", "Jan Pavol Maria Jozef Novak"},
      {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
       "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},  // at the limit
      // No name.
      {"", "", ""},
      {"   \t ", "", ""},
  };
  for (const auto& c : cases) {
    const FoldedName name = FoldName(c.typed);
    EXPECT_FALSE(name.Refused()) << c.typed << ": " << name.refusal;
    EXPECT_EQ(name.letters, c.letters) << c.typed;
    EXPECT_EQ(name.shown, c.shown) << c.typed;
    EXPECT_EQ(name.Empty(), std::string(c.letters).empty()) << c.typed;
  }
}

TEST(NameLetters, RefusesWhatIsNoLetterOfANameNamingTheCharacter) {
  // Follows the refusals that name a character; those for broken UTF-8, a missing letter or excess
  // length stand without it.
  const std::string holds =
      " Meno môže obsahovať len písmená latinky (aj s diakritikou), medzery, spojovníky a apostrofy.";
  const struct {
    const char* typed;
    // A printable ASCII character is quoted alone, a visible one beyond ASCII is quoted with its
    // code point, and a control character, zero-width blank or accent with no letter before it is
    // given by code point only. Joiners count towards the limit: the last name has 37 capitals and
    // blanks, but its two hyphens make 39.
    std::string refusal;
  } cases[] = {
      {"Jana5", "Meno nemôže obsahovať znak „5“." + holds},
      {"Jana #1", "Meno nemôže obsahovať znak „#“." + holds},
      {"Jana (Nováková)", "Meno nemôže obsahovať znak „(“." + holds},
      {"Jana \xF0\x9F\x98\x80", "Meno nemôže obsahovať znak „\xF0\x9F\x98\x80“ (U+1F600)." + holds},
      {"Łukasz", "Meno nemôže obsahovať znak „Ł“ (U+0141)." + holds},
      {"Paweł", "Meno nemôže obsahovať znak „ł“ (U+0142)." + holds},
      {"Strauß", "Meno nemôže obsahovať znak „ß“ (U+00DF)." + holds},
      {"Жана", "Meno nemôže obsahovať znak „Ж“ (U+0416)." + holds},
      {"Jana\x01", "Meno nemôže obsahovať znak U+0001." + holds},
      {"Jana\u200b", "Meno nemôže obsahovať znak U+200B." + holds},
      {"\u0301Jana", "Meno nemôže obsahovať znak U+0301." + holds},
      {"Jana\xFF", "Meno nie je platný text v kódovaní UTF-8."},
      {"- '", "Meno musí obsahovať aspoň jedno písmeno."},
      {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "Meno môže mať najviac 38 znakov."},
      {"Anna-Mária Terézia Nováková-Kováčová Jr", "Meno môže mať najviac 38 znakov."},
  };
  for (const auto& c : cases) {
    const FoldedName name = FoldName(c.typed);
    EXPECT_TRUE(name.Refused()) << c.typed;
    EXPECT_EQ(name.refusal, c.refusal) << c.typed;
    // A refused name leaves no partial letters behind, even when the bad character comes last, as
    // in "Jana5".
    EXPECT_EQ(name.letters, "") << c.typed;
  }
}

TEST(NameLetters, SaysWhatBecameOfEachCharacterAsTyped) {
  // The accent typed apart shares an entry with its E, so 12 code points give 11 entries. Of the
  // two blanks in the middle the first counts and the second is passed over, as are those at the
  // ends. Folded also covers a mere change of case, as for "n".
  const FoldedName name = FoldName(" Ján  O'NE\u0301 ");
  const struct {
    const char* typed;
    TypedKind kind;
    char letter;
  } expected[] = {
      {" ", TypedKind::PassedOver, 0}, {"J", TypedKind::Letter, 'J'},  {"á", TypedKind::Folded, 'A'},
      {"n", TypedKind::Folded, 'N'},   {" ", TypedKind::Blank, 0},      {" ", TypedKind::PassedOver, 0},
      {"O", TypedKind::Letter, 'O'},   {"'", TypedKind::Joiner, 0},     {"N", TypedKind::Letter, 'N'},
      {"E\u0301", TypedKind::Folded, 'E'}, {" ", TypedKind::PassedOver, 0},
  };
  // Must stop the test on a mismatch, since the loop indexes expected by the size of name.typed.
  ASSERT_EQ(name.typed.size(), std::size(expected));
  for (std::size_t i = 0; i < name.typed.size(); ++i) {
    EXPECT_EQ(name.typed[i].typed, expected[i].typed) << i;
    EXPECT_EQ(name.typed[i].kind, expected[i].kind) << i;
    EXPECT_EQ(name.typed[i].letter, expected[i].letter) << i;
  }
}

}  // namespace
}  // namespace numchart
