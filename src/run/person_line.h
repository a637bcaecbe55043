#pragma once
// A person written on one line, the name and the date in either order
// ("Jana Nováková 29.12.1975", "29.12.1975 Jana Nováková"), as a batch
// line holds it and as people paste it.
#include <optional>
#include <string>
#include <string_view>

#include "run/whole_date.h"

namespace numchart {

struct PersonLine {
  std::string name;  // as written, without the blanks around it; empty when the line is only a date
  DateFields date;
  bool operator==(const PersonLine&) const = default;
};

// The date is a whole date as ParseWholeDate reads it in thisYear, at the
// start of the line or at its end, set off from the name by blanks; the
// name is the rest, not yet folded (the run does that). A line with no
// whole date at either end gives nothing.
std::optional<PersonLine> ParsePersonLine(std::string_view line, int thisYear);

}  // namespace numchart
