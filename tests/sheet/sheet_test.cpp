/*
 * Tests the reads, searches and appends on the Sheet, one global byte array with a length and a
 * cursor, and the bounded work list. Reads start at the cursor and move it, so the order of calls
 * within a test matters. The globals outlive each test, so every test first sets the state it
 * needs.
 */
#include "sheet/sheet.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "sheet/work_list.h"

using namespace numchart;

namespace {

class SheetTest : public ::testing::Test {
 protected:
  // The seek comes last, so that each test starts at pos whatever the calls before it did to the
  // cursor.
  void Load(const std::string& text, std::int32_t pos = 0) {
    SheetReset();
    SheetAppend(text);
    SheetSeek(pos);
  }
};

struct NumberCase {
  const char* text;
  std::int32_t start;
  std::int32_t value;
  std::int32_t endPos;
};

// Starting at 4 in "5.3.1980#", the read takes the digits at 4 to 7, gives 1980 and stops on the
// '#' at 8. Eleven nines don't fit 32 bits: the value stays at the maximum, yet the cursor still
// passes every digit.
TEST_F(SheetTest, ReadNumberStopsOnTheByteAfterTheDigits) {
  const NumberCase cases[] = {
      {"26)#", 0, 26, 2},
      {"#", 0, 0, 0},                  // no digit: 0, cursor unchanged
      {"0123x", 0, 123, 4},            // leading zero as typed
      {"5.3.1980#", 4, 1980, 8},
      {"12", 0, 12, 2},                // the end of the content ends the run
      {"-7", 0, 0, 0},                 // no sign
      {" 7", 0, 0, 0},                 // no skipping of blanks
      {"99999999999#", 0, std::numeric_limits<std::int32_t>::max(), 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Load(c.text, c.start);
    EXPECT_EQ(SheetReadNumber(), c.value);
    EXPECT_EQ(SheetPos, c.endPos);
  }
}

// A blank ends a word only after another byte has been taken; a leading one belongs to the word.
// So the reads end at 9, 11 and 13, on the blank before the last '#'.
TEST_F(SheetTest, ReadWordTakesTheHeadInThreeWords) {
  Load("5.3.1980# A B #");
  EXPECT_EQ(SheetReadWord(), "5.3.1980#");
  EXPECT_EQ(SheetReadWord(), " A");
  EXPECT_EQ(SheetReadWord(), " B");
  EXPECT_EQ(SheetPos, 13);
  EXPECT_EQ(Sheet[SheetPos], ' ');
}

TEST_F(SheetTest, ReadWordAfterAMarkerSkipsCrLfAndStopsBeforeTheBlank) {
  Load("\r\n= 3-utorok-Mars #");
  ASSERT_TRUE(SheetSkipPast('='));
  // The blank after the marker has to be read off first, or it would become the word's first byte.
  EXPECT_EQ(SheetReadChar(), ' ');
  EXPECT_EQ(SheetReadWord(), "3-utorok-Mars");
  EXPECT_EQ(Sheet[SheetPos], ' ');

  Load("\r\nword rest");
  EXPECT_EQ(SheetReadWord(), "word");
  EXPECT_EQ(SheetPos, 6);
}

TEST_F(SheetTest, ReadWordKeepsHighBytesAndStopsAtTheEndOfTheContent) {
  Load("\xC3\xA1x\xFF");
  EXPECT_EQ(SheetReadWord(), "\xC3\xA1x\xFF");
  EXPECT_EQ(SheetPos, 4);
  // Nothing but control bytes up to the end: an empty word, no spinning.
  Load("\r\n\r\n");
  EXPECT_EQ(SheetReadWord(), "");
  EXPECT_LE(SheetPos, SheetLen);
}

TEST_F(SheetTest, ReadCharGivesUnsignedBytesAndZeroOutsideTheContent) {
  Load("\xC8" "A");
  // 0xC8 must come back as 200; passed through a signed char it would be -56.
  EXPECT_EQ(SheetReadChar(), 200);
  EXPECT_EQ(SheetReadChar(), 'A');
  // At and beyond the end: 0, and the cursor still moves on.
  EXPECT_EQ(SheetReadChar(), 0);
  EXPECT_EQ(SheetPos, 3);
  EXPECT_EQ(SheetReadChar(), 0);
  EXPECT_EQ(SheetPos, 4);

  const std::int32_t outside[] = {-1, std::numeric_limits<std::int32_t>::min(), SheetCapacity,
                                  SheetCapacity + 100, std::numeric_limits<std::int32_t>::max()};
  for (std::int32_t pos : outside) {
    SCOPED_TRACE(pos);
    SheetSeek(pos);
    EXPECT_EQ(SheetReadChar(), 0);
    EXPECT_EQ(SheetReadNumber(), 0);
  }
}

TEST_F(SheetTest, LeftoverBytesBeyondTheLengthAreNotRead) {
  Load("123456789");
  // The reset shortens the content without wiping the array, so the old '3' still lies right after
  // "12". Only the length keeps the number from running on into it.
  SheetReset();
  SheetAppend("12");
  EXPECT_EQ(SheetReadNumber(), 12);  // the leftover "3456789" stays unseen
  EXPECT_EQ(Sheet[2], '3');
  EXPECT_EQ(SheetContent(), "12");
}

TEST_F(SheetTest, AppendGoesToTheEndAndLeavesTheCursor) {
  Load("ab", 1);
  SheetAppend("");
  EXPECT_EQ(SheetLen, 2);
  SheetAppend("cd");
  EXPECT_EQ(SheetContent(), "abcd");
  EXPECT_EQ(SheetPos, 1);
  SheetSeekEnd();
  EXPECT_EQ(SheetPos, 4);
  SheetSeek(0);
  EXPECT_EQ(SheetPos, 0);
}

TEST_F(SheetTest, AppendPastTheLastIndexIsDropped) {
  SheetReset();
  SheetAppend(std::string(SheetCapacity - 2, 'x'));
  // Two places are left: 'a' and 'b' fill them and 'c' is dropped, so an append that doesn't fit
  // is cut, not refused whole.
  SheetAppend("abc");
  EXPECT_EQ(SheetLen, SheetCapacity);
  EXPECT_EQ(Sheet[SheetCapacity - 2], 'a');
  EXPECT_EQ(Sheet[SheetCapacity - 1], 'b');
  SheetAppend("more");
  EXPECT_EQ(SheetLen, SheetCapacity);
  EXPECT_EQ(SheetContent().size(), static_cast<std::size_t>(SheetCapacity));

  // Reads at the last byte and past the array.
  SheetSeek(SheetCapacity - 1);
  EXPECT_EQ(SheetReadChar(), 'b');
  EXPECT_EQ(SheetReadChar(), 0);
  SheetSeek(SheetCapacity - 1);
  EXPECT_EQ(SheetReadWord(), "b");
  EXPECT_EQ(SheetPos, SheetCapacity);
}

// The first search stops at 7, just past the '!', and the second at 12. The third finds none and
// leaves the cursor at the length, 14.
TEST_F(SheetTest, SkipPastFindsTheFirstMarkerOrStopsAtTheEnd) {
  Load("1.2#\r\n!4#\r\n!5#");
  EXPECT_TRUE(SheetSkipPast('!'));
  EXPECT_EQ(SheetReadNumber(), 4);
  EXPECT_TRUE(SheetSkipPast('!'));  // continues where the last search stopped
  EXPECT_EQ(SheetReadNumber(), 5);
  EXPECT_FALSE(SheetSkipPast('!'));
  EXPECT_EQ(SheetPos, SheetLen);
  EXPECT_TRUE(SheetAtEnd());
}

TEST(WorkListTest, PushDropsCodesBeyondTheCapacity) {
  WorkCount = 0;
  // Each code equals its index, so the last slot shows that the five extra pushes overwrote
  // nothing there.
  for (int i = 0; i < WorkListSize + 5; ++i) WorkListPush(i);
  EXPECT_EQ(WorkCount, WorkListSize);
  EXPECT_EQ(WorkList[WorkListSize - 1], WorkListSize - 1);
  WorkCount = 0;
}

}  // namespace
