#pragma once
// A date written whole, as people copy and type it ("29.12.1975",
// "29. 12. 1975", "29/12/1975", "29 12 1975", "1975-12-29"), split into the
// texts of the three date fields. The window's paste, the command line's
// one-argument date and the batch lines all read dates through it.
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
// too) around the whole are ignored. The digits are kept as written ("05"
// stays "05"); whether the date exists is the run's date check. Anything
// else gives nothing.
std::optional<DateFields> ParseWholeDate(std::string_view text);

}  // namespace numchart
