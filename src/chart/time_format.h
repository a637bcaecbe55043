#pragma once
// The time of day at the top of the chart, written from a locale's long time
// format as a platform reads it (Qt's QLocale in the window and the shell,
// the browser's Intl in the page): without its time zone, in ASCII that the
// chart font has, and short enough to stay clear of the pyramid
// (kTimeOfDayMaxLength). Every platform writes it by this one rule.
#include <string>
#include <vector>

namespace numchart {

// One piece of a time format, in the format's order; the zone is left out.
struct TimePiece {
  enum class Kind {
    Hour,        // on the format's clock: 1 to 12 where it has a marker
    Hour24,      // 0 to 23 whatever the clock
    Minute,
    Second,
    Marker,      // AM or PM
    Literal,     // text between the fields, UTF-8
    Unwritable,  // a field or a letter that has no ASCII form (milliseconds, a word)
  };
  Kind kind;
  int width = 1;      // the fields: 2 writes a single digit with a leading 0
  bool upper = true;  // Marker: the locale's own marker in capitals, else in small letters
  std::string text;   // Literal
};

struct TimeFormat {
  std::vector<TimePiece> pieces;
  bool twelveHour = false;  // the format has a marker
  std::string am, pm;       // the locale's own markers, UTF-8
};

// The time as format writes it: hours, minutes and seconds in ASCII digits,
// every blank as " ", the locale's marker where it is printable ASCII (else
// "AM"/"PM"), without what only went with the zone (the separators or
// brackets at either end, doubled blanks). The form is chosen for the format
// by the longest hours of the morning and the evening, so that every time of
// day gets the same one; a format that cannot be written so falls back to
// "h:mm:ss AM" or "HH:mm:ss" by its clock.
std::string WriteTimeOfDay(const TimeFormat& format, int hours, int minutes, int seconds);

}  // namespace numchart
