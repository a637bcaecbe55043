#include "run/whole_date.h"

#include <gtest/gtest.h>

#include <ostream>

namespace numchart {

// The fields as a failure names them.
void PrintTo(const DateFields& fields, std::ostream* out) {
  *out << '"' << fields.day << "\" \"" << fields.month << "\" \"" << fields.year << '"';
}

namespace {

TEST(WholeDate, SplitsTheFormsPeopleWriteIntoTheFields) {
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
      {"29.12.1975\n", DateFields{"29", "12", "1975"}},
      {"05.03.0980", DateFields{"05", "03", "0980"}},
      {"5.3.80", DateFields{"5", "3", "80"}},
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
      {"29\xC2" ".12.1975", std::nullopt},
      {"\xD9\xA2\xD9\xA9.12.1975", std::nullopt},  // digits of another script
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWholeDate(c.text), c.fields) << '"' << c.text << '"';
}

}  // namespace
}  // namespace numchart
