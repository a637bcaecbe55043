/*
 * Checks which zodiac line a day and month give, at both edges of each sign's range and for days
 * that no calendar has. The ranges lie in a ring in calendar order, so the neighbours of an entry
 * tell what the days just outside it must give. The last test follows the line into the Sheet
 * through the birth globals.
 */
#include <gtest/gtest.h>

#include <string>

#include "numerology/birth_numbers.h"
#include "numerology/date_checks.h"
#include "numerology/name_numbers.h"
#include "numerology/weekday.h"
#include "numerology/zodiac.h"
#include "sheet/sheet.h"

using namespace numchart;

namespace {

// Both ends belong to the range, and it runs over the turn of a month; Kozorozec also runs over
// the turn of the year.
struct SignRange {
  std::int32_t fromDay, fromMonth, toDay, toMonth;
  const char* sign;  // the first word of the line
};

// In calendar order from the sign that begins the year's first range.
const SignRange kRanges[] = {
    {21, 3, 20, 4, "9-Baran(Drak)-Mars"},       {21, 4, 21, 5, "6-Byk(Had)-Venusa"},
    {22, 5, 21, 6, "5-Blizenci(Kon)-Merkur"},   {22, 6, 22, 7, "2-Rak(Ovca)-Mesiac"},
    {23, 7, 23, 8, "1-Lev(Opica)-Slnko"},       {24, 8, 23, 9, "5-Panna(Kohut)-Merkur"},
    {24, 9, 23, 10, "6-Vahy(Pes)-Venusa"},      {24, 10, 22, 11, "0-Skorpion(Kanec)-Pluto"},
    {23, 11, 21, 12, "3-Strelec(Potkan)-Jupiter"}, {22, 12, 20, 1, "8-Kozorozec(Byvol)-Saturn"},
    {21, 1, 19, 2, "4-Vodnar(Tiger)-Uran"},     {20, 2, 20, 3, "7-Ryby(Zajac)-Neptun"},
};

std::string SignOf(std::int32_t day, std::int32_t month) {
  const auto text = ZodiacLineText(day, month);
  if (!text) return "none";
  // Skips "[ " and stops at the next blank: in "[ 9-Baran(Drak)-Mars  ohen..." that blank is at
  // 20, so 18 characters are taken.
  return text->substr(2, text->find(' ', 2) - 2);
}

TEST(Zodiac, EveryRangeFromItsFirstToItsLastDayAndTheDayBefore) {
  for (std::size_t i = 0; i < std::size(kRanges); ++i) {
    const SignRange& r = kRanges[i];
    // Adding the size before taking 1 keeps the unsigned index from wrapping below 0; for i = 0 it
    // gives 11, Ryby.
    const SignRange& previous = kRanges[(i + std::size(kRanges) - 1) % std::size(kRanges)];
    SCOPED_TRACE(r.sign);
    EXPECT_EQ(SignOf(r.fromDay, r.fromMonth), r.sign);
    EXPECT_EQ(SignOf(r.toDay, r.toMonth), r.sign);
    // Stepping one day stays within the month, because the ranges begin on days 20 to 24 and end
    // on days 19 to 23.
    EXPECT_EQ(SignOf(r.fromDay - 1, r.fromMonth), previous.sign);
    EXPECT_EQ(SignOf(r.toDay + 1, r.toMonth), kRanges[(i + 1) % std::size(kRanges)].sign);
  }
}

TEST(Zodiac, LineTextsAndOddDays) {
  EXPECT_EQ(ZodiacLineText(21, 3), "[ 9-Baran(Drak)-Mars  ohen(+),drevo(-) #");  // two blanks
  EXPECT_EQ(ZodiacLineText(29, 12), "[ 8-Kozorozec(Byvol)-Saturn zem(-),voda(-) #");
  EXPECT_EQ(ZodiacLineText(10, 10), "[ 6-Vahy(Pes)-Venusa vzduch(+),kov(+) #");
  // Days the date check rejects still have a sign: the one the month ends in.
  EXPECT_EQ(SignOf(31, 4), "6-Byk(Had)-Venusa");
  EXPECT_EQ(SignOf(31, 2), "7-Ryby(Zajac)-Neptun");
  EXPECT_EQ(SignOf(0, 3), "7-Ryby(Zajac)-Neptun");
  EXPECT_EQ(SignOf(99, 1), "4-Vodnar(Tiger)-Uran");
  for (std::int32_t month : {0, 13, -1, 99}) EXPECT_EQ(SignOf(15, month), "none") << month;
}

TEST(Zodiac, WriteZodiacLineAppendsOnlyForAMatch) {
  SheetReset();
  BirthDay = 20, BirthMonth = 3;
  WriteZodiacLine();
  EXPECT_EQ(SheetContent(), "\r\n[ 7-Ryby(Zajac)-Neptun voda(-),drevo(-) #");
  BirthMonth = 13;
  WriteZodiacLine();
  // 43 is the length of the line checked above with its line break, so month 13 has added nothing.
  EXPECT_EQ(SheetLen, 43);
}

}  // namespace
