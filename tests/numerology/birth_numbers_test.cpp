/*
 * Checks the number lines that WriteBirthNumbers and WriteNameNumbers append to the shared Sheet,
 * and the values LetterValue gives. A test puts a head such as 29.12.1975# A B # on an emptied
 * Sheet, runs one writer, then reads the outcome from SheetContent and from the globals BirthDay,
 * BirthMonth and BirthYear. Date errors take another path: a reporter registered for the length of
 * the test collects them.
 */
#include "numerology/birth_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numerology/date_checks.h"
#include "numerology/name_numbers.h"
#include "numerology/weekday.h"
#include "numerology/zodiac.h"
#include "sheet/sheet.h"

using namespace numchart;

namespace {

class RecordingReporter : public DateCheckReporter {
 public:
  void ShowDateError(std::string_view text, std::string_view caption) override {
    messages.emplace_back(text);
    captions.emplace_back(caption);
  }
  void RequestClose() override { ++closeRequests; }
  std::vector<std::string> messages, captions;
  int closeRequests = 0;
};

class BirthNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDateCheckReporter(&reporter); }
  // The registered pointer refers to a fixture member, so it must be cleared before the fixture is
  // destroyed.
  void TearDown() override { SetDateCheckReporter(nullptr); }
  // Resetting first matters in the table tests: without it a head would land behind the previous
  // row's lines.
  void Start(const std::string& head) {
    SheetReset();
    SheetAppend(head);
  }
  RecordingReporter reporter;
};

struct BirthCase {
  const char* head;
  // For 29.12.1975 the digits add up to 36 and then 9, hence !9(36); the day gives 2+9 = 11, which
  // stays whole. A sum of one digit has no bracket, as in !4. The > line joins the date digits and
  // both numbers: 29121975, 9, 36.
  const char* numberLines;  // "!" to ">" without the leading CR LF
  std::int32_t day, month, year;
};

TEST_F(BirthNumbersTest, WritesTheNumberLinesAndParsesTheDate) {
  const BirthCase cases[] = {
      {"29.12.1975# A B #", "!9(36)#\r\n@11#\r\n*2(1)#\r\n^1#\r\n&3(3)#\r\n<29121975#\r\n>29121975936#", 29, 12, 1975},
      {"1.1.2000# A B #", "!4#\r\n@1#\r\n*2(1)#\r\n^1#\r\n&3(3)#\r\n<112000#\r\n>1120004#", 1, 1, 2000},
      {"05.3.2000# A B #", "!1(10)#\r\n@5#\r\n*2(1)#\r\n^1#\r\n&3(3)#\r\n<0532000#\r\n>0532000110#", 5, 3, 2000},
      {"19.10.1989# A B #", "!2(38)#\r\n@1#\r\n*2(1)#\r\n^1#\r\n&3(3)#\r\n<19101989#\r\n>19101989238#", 19, 10, 1989},
      // date sum 29: reduced through 11 to 2, no master number
      {"9.1.1981# A B #", "!2(29)#\r\n@9#\r\n*2(1)#\r\n^1#\r\n&3(3)#\r\n<911981#\r\n>911981229#", 9, 1, 1981},
      {"22.1.2000# A B #", "!7#\r\n@22#\r\n*2(1)#\r\n^1#\r\n&3(3)#\r\n<2212000#\r\n>22120007#", 22, 1, 2000},
      {"10.1.2000# A B #", "!4#\r\n@1#\r\n*2(1)#\r\n^1#\r\n&3(3)#\r\n<1012000#\r\n>10120004#", 10, 1, 2000},
      {"31.1.2000# A B #", "!7#\r\n@4#\r\n*2(1)#\r\n^1#\r\n&3(3)#\r\n<3112000#\r\n>31120007#", 31, 1, 2000},
      // empty month field: month 0, the year still reads right
      {"15..1975# A B #", "!1(28)#\r\n@6#\r\n*2(1)#\r\n^1#\r\n&3(3)#\r\n<151975#\r\n>151975128#", 15, 0, 1975},
      // empty day and year fields
      {".3.# A B #", "!3#\r\n@0#\r\n*2(1)#\r\n^1#\r\n&3(3)#\r\n<3#\r\n>33#", 0, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    Start(c.head);
    WriteBirthNumbers();
    const std::string expected = std::string(c.head) + "\r\n" + c.numberLines + "\r\n";
    // Only the front is compared, because the weekday and zodiac lines follow; the closing CR LF
    // in expected proves that the last number line ends there.
    EXPECT_EQ(std::string(SheetContent().substr(0, expected.size())), expected);
    EXPECT_EQ(BirthDay, c.day);
    EXPECT_EQ(BirthMonth, c.month);
    EXPECT_EQ(BirthYear, c.year);
  }
}

TEST_F(BirthNumbersTest, EndsWithTheWeekdayAndZodiacLines) {
  Start("29.12.1975# A B #");
  WriteBirthNumbers();
  EXPECT_EQ(SheetContent(),
            "29.12.1975# A B #\r\n!9(36)#\r\n@11#\r\n*2(1)#\r\n^1#\r\n&3(3)#\r\n<29121975#\r\n>29121975936#"
            "\r\n= 2,9-pondelok-Neptun,Mesiac #\r\n[ 8-Kozorozec(Byvol)-Saturn zem(-),voda(-) #");
  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_EQ(reporter.closeRequests, 0);
}

TEST_F(BirthNumbersTest, RejectedDateIsReportedAndTheRunGoesOn) {
  Start("32.13.1975# A B #");
  WriteBirthNumbers();
  // The month is reported before the day, and two errors still make one close request.
  EXPECT_EQ(reporter.messages, (std::vector<std::string>{"Chybne zadany mesiac!", "Chybne zadany den!"}));
  EXPECT_EQ(reporter.closeRequests, 1);
  const std::string content(SheetContent());
  EXPECT_NE(content.find("\r\n>32131975"), std::string::npos);
  EXPECT_EQ(content.find("\r\n["), std::string::npos);  // month 13 matches no sign
}

struct NameCase {
  const char* head;
  // For JAN NOVAK, * takes the reduced consonants, ^ the vowels and & the total. The bracket after
  // * equals the first word's sum in these rows: JAN is 1+1+5 = 7.
  const char* lines;
};

TEST_F(BirthNumbersTest, NameNumbersFromTheNameSection) {
  const NameCase cases[] = {
      {"1.1.2000# A B #", "*2(1)#\r\n^1#\r\n&3(3)#"},
      // J1 A1 N5 N5 O6 V4 A1 K2: vowels 8, consonants 17 -> 8, total 25 -> 7
      {"1.1.2000# JAN NOVAK #", "*8(7)#\r\n^8#\r\n&7(25)#"},
      // master numbers survive in every value
      {"1.1.2000# BI #", "*2(11)#\r\n^9#\r\n&11(11)#"},
      // lower case counts as a consonant by its code; "(" ends the scan
      {"1.1.2000# Ab Y(Z) #", "*7(8)#\r\n^8#\r\n&6(15)#"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    Start(c.head);
    WriteNameNumbers();
    EXPECT_EQ(SheetContent(), std::string(c.head) + "\r\n" + c.lines);
  }
}

// The values fit (code - 65) % 9 + 1: "a" is 97, 32 % 9 is 5, so 6. For the smallest int the
// remainder is -4, so -3; a subtraction wrapping at 32 bits would give 1.
TEST(LetterValueTest, CapitalsRunOneToNine) {
  const std::pair<int, std::int32_t> cases[] = {{'A', 1}, {'J', 1}, {'S', 1}, {'B', 2}, {'T', 2}, {'I', 9},
                                                {'R', 9}, {'H', 8}, {'Z', 8}, {'Y', 7}, {'a', 6}, {'z', 4}};
  for (const auto& [ch, value] : cases) EXPECT_EQ(LetterValue(ch), value) << static_cast<char>(ch);
  // Any int is accepted: far below "A" the remainder keeps its sign.
  EXPECT_EQ(LetterValue(std::numeric_limits<int>::min()), -3);
}

TEST_F(BirthNumbersTest, ToleratesAHeadWithoutMarkersAndAFullSheet) {
  // No "#" at all, then a Sheet filled to its last byte with digits.
  Start("123456789");
  WriteBirthNumbers();
  EXPECT_EQ(BirthDay, 123456789);
  Start(std::string(SheetCapacity, '9'));
  WriteBirthNumbers();
  // No room is left for the number lines, so the length must stay at the capacity.
  EXPECT_EQ(SheetLen, SheetCapacity);
  // A digit run too long for 32 bits stops at the largest value.
  EXPECT_EQ(BirthDay, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
