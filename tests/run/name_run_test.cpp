// The name through the run: folded into the Sheet's name section, its
// numbers worked out by hand, and a refused name stopping the run.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

#include "numerology/name_letters.h"
#include "run/calculation_run.h"
#include "run/test_host.h"
#include "sheet/sheet.h"
#include "support/scratch_dir.h"

using namespace numchart;
using namespace numchart::testing_support;

namespace {

struct NameRun {
  std::string sheet, nameFile;
  std::vector<std::string> events;
};

NameRun RunWithName(const std::string& name) {
  TestHost host("29", "12", "1975");
  host.name = name;
  NameRun seen;
  host.onDraw = [&](Working&) { seen.nameFile = ReadWholeFile(NameFileName); };
  RunCalculation(host);
  seen.sheet = std::string(SheetContent());
  seen.events = host.events;
  return seen;
}

// The head and the three name lines: "*" consonants (first name), "^"
// vowels, "&" name number (its unreduced total). Values: A J S 1, B K T 2,
// C L U 3, D M V 4, E N W 5, F O X 6, G P Y 7, H Q Z 8, I R 9; vowels A E I
// O U Y.
TEST(NameRun, TheFoldedNameTakesThePlaceholdersPlace) {
  ScratchDir dir;
  const struct {
    const char* typed;
    const char* head;
    const char* lines;
    const char* nameFile;
  } cases[] = {
      // Vowels 1+1 + 6+1+6+1 = 16 -> 7; consonants 1+5 + 5+4+2+4 = 21 -> 3;
      // first name 1+1+5+1 = 8; all 37 -> 10 -> 1.
      {"Jana Nováková", "29.12.1975# JANA NOVAKOVA #", "*3(8)#\r\n^7#\r\n&1(37)#", "# JANA  #"},
      {"  jana   NOVÁKOVÁ ", "29.12.1975# JANA NOVAKOVA #", "*3(8)#\r\n^7#\r\n&1(37)#", "# JANA  #"},
      // Every letter of the list: vowels 1+1+5+5+9+6+6+6+3+3+3+7 = 55 -> 10
      // -> 1; consonants 3+4+3+3+5+9+9+1+2+8 = 47 -> 11; all 102 -> 12 -> 3.
      {"áäčďéěíĺľňóôöŕřšťúůüýž", "29.12.1975# AACDEEILLNOOORRSTUUUYZ #", "*11(3)#\r\n^1#\r\n&3(102)#",
       "# AACDEEILLNOOORRSTUUUYZ  #"},
      // "ch" is C and H: vowels 6+1 = 7; consonants 3+8+9+2+2 = 24 -> 6; 31 -> 4.
      {"Chrobák", "29.12.1975# CHROBAK #", "*6(4)#\r\n^7#\r\n&4(31)#", "# CHROBAK  #"},
      // The hyphen joins: ANNAMARIA is the first name, 1+5+5+1+4+1+9+9+1 = 36 -> 9;
      // vowels 13 + 14 = 27 -> 9; consonants 23 + 15 = 38 -> 11; all 36 + 29 = 65 -> 11.
      {"Anna-Mária Nováková", "29.12.1975# ANNAMARIA NOVAKOVA #", "*11(9)#\r\n^9#\r\n&11(65)#", "# ANNAMARIA  #"},
      // The apostrophe joins: vowel 1; consonants 4+9+3 = 16 -> 7; all 17 -> 8.
      {"D'Arc", "29.12.1975# DARC #", "*7(8)#\r\n^1#\r\n&8(17)#", "# DARC  #"},
      // Y is a vowel: 7+5+1 = 13 -> 4; consonants 4+2+2 = 8; all 21 -> 3.
      {"Yvetta", "29.12.1975# YVETTA #", "*8(3)#\r\n^4#\r\n&3(21)#", "# YVETTA  #"},
      // Totals that are master numbers stay: 4+1+5+1 = 11, 4+9+3+1+5 = 22.
      {"dana", "29.12.1975# DANA #", "*9(11)#\r\n^2#\r\n&11(11)#", "# DANA  #"},
      {"Milan", "29.12.1975# MILAN #", "*3(22)#\r\n^1#\r\n&22(22)#", "# MILAN  #"},
      // Five words: JAN 7, PAVOL 21, MARIA 24, JOZEF 26, NOVAK 18; vowels
      // 1+7+11+11+7 = 37 -> 10 -> 1; consonants 6+14+13+15+11 = 59 -> 14 -> 5; all 96 -> 15 -> 6.
      {"Ján Pavol Mária Jozef Novák", "29.12.1975# JAN PAVOL MARIA JOZEF NOVAK #", "*5(7)#\r\n^1#\r\n&6(96)#",
       "# JAN  #"},
      // At the limit: 38 vowels A, 38 -> 11.
      {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "29.12.1975# AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA #",
       "*0(11)#\r\n^11#\r\n&11(38)#", "# AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA  #"},
      // No name: the placeholder, as ever.
      {"", "29.12.1975# A B #", "*2(1)#\r\n^1#\r\n&3(3)#", "# A  #"},
      {" \t ", "29.12.1975# A B #", "*2(1)#\r\n^1#\r\n&3(3)#", "# A  #"},
  };
  for (const auto& c : cases) {
    const NameRun run = RunWithName(c.typed);
    EXPECT_EQ(run.sheet.substr(0, run.sheet.find('\r')), c.head) << c.typed;
    EXPECT_NE(run.sheet.find(std::string("\r\n") + c.lines + "\r\n<29121975#"), std::string::npos)
        << c.typed << "\n" << run.sheet;
    EXPECT_EQ(run.nameFile, c.nameFile) << c.typed;
    EXPECT_EQ(run.events, (std::vector<std::string>{"reset", "draw", "show"})) << c.typed;
  }
}

TEST(NameRun, ARefusedNameStopsTheRunBeforeAnythingIsMadeOrDrawn) {
  ScratchDir dir;
  // A Sheet left by an earlier run must not pass for this one's.
  RunWithName("Jana");
  const NameRun run = RunWithName("Jana 5");
  EXPECT_EQ(run.events, (std::vector<std::string>{
                            "Chyba: Meno nemôže obsahovať znak „5“. Meno môže obsahovať len písmená latinky (aj s "
                            "diakritikou), medzery, spojovníky a apostrofy.",
                            "rejected"}));
  EXPECT_EQ(run.sheet, "");
  for (const char* name : kScratchFiles) EXPECT_FALSE(FileExists(name)) << name;
}

// UTF-8 of one character.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Names made of what people type and paste, and of what no name holds: the
// run either refuses one before anything, or its Sheet holds capitals with
// single blanks in the name section and stays 7-bit ASCII, so that no
// marker can turn up in the head.
TEST(NameRun, AnyNameIsRefusedOrLeavesTheSheetCapitalsAndSingleBlanks) {
  ScratchDir dir;
  std::mt19937 random(36);
  const std::vector<std::pair<char32_t, char32_t>> ranges = {
      {'a', 'z'}, {'A', 'Z'}, {' ', ' '}, {'-', '-'}, {'\'', '\''}, {0x20, 0x7E}, {0xA0, 0xFF},
      {0x100, 0x17F}, {0x180, 0x24F}, {0x300, 0x36F}, {0x400, 0x44F}, {0x1E00, 0x1EFF}, {0x2010, 0x2019},
      {0x1F600, 0x1F64F}, {0x1, 0x1F}};
  const std::regex section("^29\\.12\\.1975# [A-Z]+( [A-Z]+)* #$");
  int refused = 0, taken = 0;
  for (int n = 0; n < 2000; ++n) {
    std::string name;
    const int length = std::uniform_int_distribution<int>(1, 20)(random);
    for (int i = 0; i < length; ++i) {
      const auto& [from, to] = ranges[std::uniform_int_distribution<std::size_t>(0, ranges.size() - 1)(random)];
      name += Utf8(std::uniform_int_distribution<char32_t>(from, to)(random));
    }
    const NameRun run = RunWithName(name);
    if (run.events.size() == 2 && run.events[1] == "rejected") {
      ++refused;
      EXPECT_EQ(run.sheet, "") << name;
      continue;
    }
    ++taken;
    ASSERT_EQ(run.events, (std::vector<std::string>{"reset", "draw", "show"})) << name;
    const std::string head = run.sheet.substr(0, run.sheet.find('\r'));
    const bool placeholder = head == "29.12.1975# A B #" && FoldName(name).Empty();
    EXPECT_TRUE(placeholder || std::regex_match(head, section)) << name << " -> " << head;
    for (char c : run.sheet) ASSERT_LT(static_cast<unsigned char>(c), 128) << name;
  }
  // The cases reach both ways.
  EXPECT_GT(refused, 100);
  EXPECT_GT(taken, 100);
}

}  // namespace
