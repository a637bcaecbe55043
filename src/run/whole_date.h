#pragma once
// A date written whole, as people copy and type it ("29.12.1975",
// "29. 12. 1975", "29/12/1975", "29 12 1975", "1975-12-29", "29.12.75"),
// read into the texts of the three date fields as the window holds them
// after a paste. The window's and the page's paste and drop, the page's
// address, the command line's one-argument date and the batch lines all
// read dates through it, so that one date gives one chart.
#include <optional>
#include <string>
#include <string_view>

namespace numchart {

struct DateFields {
  std::string day, month, year;
  bool operator==(const DateFields&) const = default;
};

// Three runs of ASCII digits that fit the fields, day first, or year first
// when it has four digits and the last run at most two (1975-12-29). Between
// them the same separator twice: blanks, or one '.', '/' or '-' with blanks
// allowed on either side. Blanks (tabs, line ends and the no-break space
// too) around the whole are ignored. Anything else gives nothing.
//
// The day and the month come without leading zeros, as leaving a field
// shows them ("05" gives "5", "00" gives "0"). The year stays as written
// ("0980" goes into the run as typed), except two digits: those are the
// latest year with them that is not after thisYear ("75" in 2026 gives
// "1975", "26" gives "2026"). Whether the date exists is the run's date
// check.
std::optional<DateFields> ParseWholeDate(std::string_view text, int thisYear);

// The year that a two-digit year names in thisYear, as above; the digits
// themselves when no such year is 0 or later (thisYear below 100).
int YearOfTwoDigits(int twoDigits, int thisYear);

}  // namespace numchart
