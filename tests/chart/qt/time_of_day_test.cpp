#include "chart/qt/time_of_day.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "chart/chart_layout.h"

namespace numchart {
namespace {

std::string DigitsOnly(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits.push_back(c);
  return digits;
}

std::string WithoutDigits(const std::string& text) {
  std::string rest;
  for (char c : text)
    if (c < '0' || c > '9') rest.push_back(c);
  return rest;
}

TEST(TimeOfDayText, IsTheLocalesLongTimeWithoutZoneInAscii) {
  struct Case {
    const char* locale;
    const char* evening;   // 22:07:05
    const char* morning;   // 09:07:05
    const char* noon;      // 12:00:00
    const char* midnight;  // 00:00:00
  };
  const Case cases[] = {
      {"C", "22:07:05", "09:07:05", "12:00:00", "00:00:00"},
      {"sk_SK", "22:07:05", "9:07:05", "12:00:00", "0:00:00"},
      {"en_US", "10:07:05 PM", "9:07:05 AM", "12:00:00 PM", "12:00:00 AM"},
      {"de_DE", "22:07:05", "09:07:05", "12:00:00", "00:00:00"},
      {"zh_CN", "22:07:05", "09:07:05", "12:00:00", "00:00:00"},       // zone first: "t HH:mm:ss"
      {"ar_EG", "10:07:05 PM", "9:07:05 AM", "12:00:00 PM", "12:00:00 AM"},  // Arabic-Indic digits and markers
      {"hi_IN", "10:07:05 PM", "9:07:05 AM", "12:00:00 PM", "12:00:00 AM"},  // its own "pm", written as AP asks
      {"en_CA", "10:07:05 PM", "9:07:05 AM", "12:00:00 PM", "12:00:00 AM"},  // "P.M." is too long
      {"ak_GH", "10:07:05 EW", "9:07:05 AN", "12:00:00 EW", "12:00:00 AN"},  // its own ASCII markers
      {"es_ES", "22:07:05", "9:07:05", "12:00:00", "0:00:00"},         // "(t)"
      {"be_BY", "22:07:05", "09:07:05", "12:00:00", "00:00:00"},       // "HH:mm:ss, t"
      {"fi_FI", "22.07.05", "9.07.05", "12.00.00", "0.00.00"},
      {"fr_CH", "22.07:05 h", "09.07:05 h", "12.00:00 h", "00.00:00 h"},  // quoted text
      {"ja_JP", "22:07:05", "09:07:05", "12:00:00", "00:00:00"},       // "H時mm分ss秒": no ASCII form
      {"ko_KR", "10:07:05 PM", "9:07:05 AM", "12:00:00 PM", "12:00:00 AM"},  // the same with a 12-hour clock
      {"zh_TW", "22:07:05", "09:07:05", "12:00:00", "00:00:00"},       // a pattern letter Qt left as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const QLocale locale(QString::fromLatin1(c.locale));
    EXPECT_EQ(TimeOfDayText(QTime(22, 7, 5), locale), c.evening);
    EXPECT_EQ(TimeOfDayText(QTime(9, 7, 5), locale), c.morning);
    EXPECT_EQ(TimeOfDayText(QTime(12, 0, 0), locale), c.noon);
    EXPECT_EQ(TimeOfDayText(QTime(0, 0, 0), locale), c.midnight);
  }
}

// Every locale Qt knows, every hour: printable ASCII within the room before
// the pyramid, the hour, minutes and seconds as its digits, and one form per
// locale (its text without digits is the morning's or the evening's).
TEST(TimeOfDayText, EveryLocaleGivesShortAsciiWithTheHourMinutesAndSeconds) {
  const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  ASSERT_GT(locales.size(), 300);
  for (const QLocale& locale : locales) {
    SCOPED_TRACE(locale.name().toStdString());
    std::set<std::string> forms[2];
    for (int hour = 0; hour < 24; ++hour) {
      const std::string text = TimeOfDayText(QTime(hour, 37, 48), locale);
      ASSERT_FALSE(text.empty());
      ASSERT_LE(text.size(), static_cast<std::size_t>(kTimeOfDayMaxLength)) << text;
      for (char c : text) ASSERT_TRUE(c >= 0x20 && c <= 0x7e) << text;
      const int twelve = hour % 12 == 0 ? 12 : hour % 12;
      const std::set<std::string> hours{std::to_string(hour), std::to_string(twelve),
                                        (hour < 10 ? "0" : "") + std::to_string(hour),
                                        (twelve < 10 ? "0" : "") + std::to_string(twelve)};
      const std::string digits = DigitsOnly(text);
      ASSERT_GE(digits.size(), 5u) << text;
      EXPECT_TRUE(hours.count(digits.substr(0, digits.size() - 4)) == 1 && digits.ends_with("3748")) << text;
      forms[hour < 12].insert(WithoutDigits(text));
    }
    EXPECT_EQ(forms[0].size(), 1u);
    EXPECT_EQ(forms[1].size(), 1u);
  }
}

}  // namespace
}  // namespace numchart
