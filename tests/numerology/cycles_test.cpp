/*
 * Checks the age line and the four cycle lines that WriteCycleNumbers appends, working from the
 * number in the Sheet's "!" line and from the birth globals. The Sheet and the globals outlive a
 * case, so a case resets the Sheet, puts its text in and sets the globals before the call.
 */
#include "numerology/cycles.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "numerology/birth_numbers.h"
#include "sheet/sheet.h"

using namespace numchart;

namespace {

struct CycleCase {
  const char* sheet;
  std::int32_t day, month, year;
  const char* lines;
};

// For 29.12.1975 with 9 in the "!" line the age is 36 - 9 = 27, and each later cycle starts 9
// higher. The digit sums 11, 3 and 22 give 11 + 3 = 14 -> 5, 11 + 22 = 33 -> 6, then 5 + 6 = 11 ->
// 2 from those two results, and 3 + 22 = 25 -> 7.
TEST(Cycles, TransformationAgeAndTheFourCycles) {
  const CycleCase cases[] = {
      {"29.12.1975# A B #\r\n!9(36)#\r\n] 4-Zajac,drevo(-) drevo(-) #", 29, 12, 1975,
       ".27#\r\n:27(14)5#\r\n:36(33)6#\r\n:45(11)2#\r\n:54(25)7#"},
      {"1.1.2000# A B #\r\n!4#", 1, 1, 2000, ".32#\r\n:32(2)2#\r\n:41(3)3#\r\n:50(5)5#\r\n:59(3)3#"},
      {"19.10.1989# A B #\r\n!2(38)#", 19, 10, 1989, ".34#\r\n:34(11)2#\r\n:43(37)1#\r\n:52(3)3#\r\n:61(28)1#"},
      {"5.12.1975# A B #\r\n!3(30)#", 5, 12, 1975, ".33#\r\n:33(8)8#\r\n:42(27)9#\r\n:51(17)8#\r\n:60(25)7#"},
      {"05.3.2000# A B #\r\n!1(10)#", 5, 3, 2000, ".35#\r\n:35(8)8#\r\n:44(7)7#\r\n:53(15)6#\r\n:62(5)5#"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    SheetReset();
    SheetAppend(c.sheet);
    BirthDay = c.day, BirthMonth = c.month, BirthYear = c.year;
    WriteCycleNumbers();
    EXPECT_EQ(SheetContent(), std::string(c.sheet) + "\r\n" + c.lines);
  }
}

TEST(Cycles, ExtremeValuesStayDefined) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  SheetReset();
  SheetAppend("1.1.1#\r\n!99999999999#");
  BirthDay = kMax, BirthMonth = kMin, BirthYear = kMax;
  WriteCycleNumbers();
  const std::string content(SheetContent());
  // The oversized number reads as kMax, so the age is 36 - 2147483647; the fourth cycle starts 27
  // above that.
  EXPECT_NE(content.find("\r\n.-2147483611#"), std::string::npos);
  EXPECT_NE(content.find("\r\n:-2147483584("), std::string::npos);

  // No "!" line at all: R reads as 0.
  SheetReset();
  BirthDay = 1, BirthMonth = 1, BirthYear = 2000;
  WriteCycleNumbers();
  EXPECT_EQ(std::string(SheetContent()).substr(0, 7), "\r\n.36#\r");
}

}  // namespace
