#include "run/whole_date.h"

#include <gtest/gtest.h>

#include <ostream>

namespace numchart {

// The fields as a failure names them.
void PrintTo(const DateFields& fields, std::ostream* out) {
  *out << '"' << fields.day << "\" \"" << fields.month << "\" \"" << fields.year << '"';
}

namespace {

// The year the table's two-digit years are read in.
constexpr int kThisYear = 2026;

TEST(WholeDate, ReadsTheFormsPeopleWriteAsTheFieldsAfterAPaste) {
  const struct {
    const char* text;
    std::optional<DateFields> fields;
  } cases[] = {
      {"29.12.1975", DateFields{"29", "12", "1975"}},
      {"29. 12. 1975", DateFields{"29", "12", "1975"}},
      {"29.\xC2\xA0" "12.\xC2\xA0" "1975", DateFields{"29", "12", "1975"}},
      {"29/12/1975", DateFields{"29", "12", "1975"}},
      {"29-12-1975", DateFields{"29", "12", "1975"}},
      {"29 12 1975", DateFields{"29", "12", "1975"}},
      {"  5\t3   1980 ", DateFields{"5", "3", "1980"}},
      {"1975-12-29", DateFields{"29", "12", "1975"}},
      {"1975/1/5", DateFields{"5", "1", "1975"}},
      {"1980-03-05", DateFields{"5", "3", "1980"}},
      {"29.12.1975\n", DateFields{"29", "12", "1975"}},
      // A clipboard from another system ends its lines so.
      {"29.12.1975\r\n", DateFields{"29", "12", "1975"}},
      {"\r\n05.03.1980\r\n", DateFields{"5", "3", "1980"}},
      // Day and month as leaving their fields shows them; the year as typed.
      {"05.03.1980", DateFields{"5", "3", "1980"}},
      {"5.3.1980", DateFields{"5", "3", "1980"}},
      {"05.03.0980", DateFields{"5", "3", "0980"}},
      {"00.00.2000", DateFields{"0", "0", "2000"}},
      {"5.3.980", DateFields{"5", "3", "980"}},
      {"5.3.8", DateFields{"5", "3", "8"}},
      // Two digits of a year: the latest such year not after this one.
      {"29.12.75", DateFields{"29", "12", "1975"}},
      {"5.3.80", DateFields{"5", "3", "1980"}},
      {"05.03.08", DateFields{"5", "3", "2008"}},
      {"1.1.00", DateFields{"1", "1", "2000"}},
      {"1.1.26", DateFields{"1", "1", "2026"}},
      {"1.1.27", DateFields{"1", "1", "1927"}},
      {"31.13.2000", DateFields{"31", "13", "2000"}},  // the date check's to refuse
      // Not whole dates.
      {"", std::nullopt},
      {"29", std::nullopt},
      {"29.12", std::nullopt},
      {"29.12.", std::nullopt},
      {".12.1975", std::nullopt},
      {"29..1975", std::nullopt},
      {"1.2.3.4", std::nullopt},
      {"29.12/1975", std::nullopt},
      {"29. 12 1975", std::nullopt},
      {"291.12.1975", std::nullopt},
      {"29.123.1975", std::nullopt},
      {"29.12.19755", std::nullopt},
      {"1975-12-291", std::nullopt},
      {"29.12.1975 noon", std::nullopt},
      {"29a.12.1975", std::nullopt},
      {"29. decembra 1975", std::nullopt},
      {"-5.3.1980", std::nullopt},
      {"12345678901234567890", std::nullopt},
      {"29\xC2" ".12.1975", std::nullopt},
      {"\xD9\xA2\xD9\xA9.12.1975", std::nullopt},  // digits of another script
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWholeDate(c.text, kThisYear), c.fields) << '"' << c.text << '"';
}

TEST(WholeDate, ATwoDigitYearIsTheLatestSuchYearNotAfterThisOne) {
  const struct {
    int twoDigits, thisYear, year;
  } cases[] = {
      {75, 2026, 1975}, {26, 2026, 2026}, {27, 2026, 1927}, {0, 2026, 2000}, {99, 2026, 1999},
      {0, 2000, 2000},  {99, 2000, 1999}, {1, 2000, 1901}, {0, 2099, 2000}, {99, 2099, 2099},
      {0, 2100, 2100},  {75, 1975, 1975}, {76, 1975, 1876}, {5, 5, 5},      {5, 4, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(YearOfTwoDigits(c.twoDigits, c.thisYear), c.year) << c.twoDigits << " in " << c.thisYear;
  }
}

}  // namespace
}  // namespace numchart
