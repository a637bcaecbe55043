/*
 * Feeds hand-built time formats to WriteTimeOfDay and compares the text written for an evening, a
 * morning, midnight and noon. A format is a list of pieces, a flag for the 12-hour clock and the
 * two markers. The cases show three outcomes: the format is written as given, only its marker is
 * replaced, or the whole format gives way to a plain clock with colons.
 */
#include "chart/time_format.h"

#include <gtest/gtest.h>

#include <string>

namespace numchart {
namespace {

using Kind = TimePiece::Kind;

// The width is the least number of digits: hour 9 is "9" at width 1 and "09" at width 2.
TimePiece F(Kind kind, int width = 1) { return {kind, width, true, {}}; }
TimePiece L(const char* text) { return {Kind::Literal, 1, true, text}; }
// With upper false the locale's marker is written in small letters, "EW" as "ew".
TimePiece Marker(bool upper = true) { return {Kind::Marker, 1, upper, {}}; }

// The rule every platform's format goes through, one format a row, at
// 22:07:05 and 09:07:05; the pieces are those that Qt's locale or Intl
// gives for such a format.
TEST(WriteTimeOfDay, WritesEachFormatByTheOneRule) {
  // Kind::Hour follows the flag after the pieces: 22 is written as 10 where it is true and stays
  // 22 where it is false. The flag also picks the fallback, 22:07:05 or 10:07:05 PM. A marker that
  // cannot be used does not cause that fallback: the format's own dots stay, as in 10.07.05 PM.
  // Trimming the ends takes blanks and brackets but stops at a letter, so " h (" and ")" leave "
  // h".
  const struct {
    const char* what;
    TimeFormat format;
    const char* evening;
    const char* morning;
  } cases[] = {
      {"HH:mm:ss", {{F(Kind::Hour24, 2), L(":"), F(Kind::Minute, 2), L(":"), F(Kind::Second, 2)}, false, "", ""},
       "22:07:05", "09:07:05"},
      {"h.mm.ss\u202fa, the blank before the marker a narrow no-break space",
       {{F(Kind::Hour), L("."), F(Kind::Minute, 2), L("."), F(Kind::Second, 2), L("\u202f"), Marker()}, true, "AM", "PM"},
       "10.07.05 PM", "9.07.05 AM"},
      {"the locale's own ASCII marker, in small letters",
       {{F(Kind::Hour), L("."), F(Kind::Minute, 2), L("."), F(Kind::Second, 2), L(" "), Marker(false)}, true, "AN", "EW"},
       "10.07.05 ew", "9.07.05 an"},
      {"a marker the font lacks is AM/PM",
       {{F(Kind::Hour), L("."), F(Kind::Minute, 2), L("."), F(Kind::Second, 2), L(" "), Marker()}, true, "\u0635", "\u0645"},
       "10.07.05 PM", "9.07.05 AM"},
      {"a marker too long for the room is AM/PM",
       {{F(Kind::Hour), L("."), F(Kind::Minute, 2), L("."), F(Kind::Second, 2), L(" "), Marker()}, true, "a.m.", "p.m."},
       "10.07.05 PM", "9.07.05 AM"},
      {"the zone's separators at either end go with it (t HH:mm:ss, H:mm:ss (t))",
       {{L(" "), F(Kind::Hour, 2), L("."), F(Kind::Minute, 2), L(":"), F(Kind::Second, 2), L(" h ("), L(")")}, false, "", ""},
       "22.07:05 h", "09.07:05 h"},
      {"doubled blanks are one", {{F(Kind::Hour24), L("  "), F(Kind::Minute, 2), L(" \t"), F(Kind::Second, 2)}, false, "", ""},
       "22 07 05", "9 07 05"},
      {"a sign the font lacks falls back on a 24-hour clock",
       {{F(Kind::Hour24), L("\u6642"), F(Kind::Minute, 2), L("\u5206"), F(Kind::Second, 2), L("\u79d2")}, false, "", ""},
       "22:07:05", "09:07:05"},
      {"milliseconds fall back on a 12-hour clock",
       {{F(Kind::Hour), L(":"), F(Kind::Minute, 2), L(":"), F(Kind::Second, 2), F(Kind::Unwritable), L(" "), Marker()},
        true, "AM", "PM"},
       "10:07:05 PM", "9:07:05 AM"},
      {"a format with nothing to write falls back", {{}, false, "", ""}, "22:07:05", "09:07:05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The two times differ in marker and in the digits of the hour, so padding and the choice of
    // marker both show.
    EXPECT_EQ(WriteTimeOfDay(c.format, 22, 7, 5), c.evening);
    EXPECT_EQ(WriteTimeOfDay(c.format, 9, 7, 5), c.morning);
  }
  // On a 12-hour clock hour 0 and hour 12 are both written 12, and only the marker tells them
  // apart. Seconds the format does not ask for are not added.
  const TimeFormat twelve{{F(Kind::Hour), L(":"), F(Kind::Minute, 2), L(" "), Marker()}, true, "AM", "PM"};
  EXPECT_EQ(WriteTimeOfDay(twelve, 0, 0, 0), "12:00 AM");
  EXPECT_EQ(WriteTimeOfDay(twelve, 12, 0, 0), "12:00 PM");
}

}  // namespace
}  // namespace numchart
