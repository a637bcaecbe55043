#pragma once
// The check of the parsed birth date, with the messages it reports.
#include <string_view>

#include "sheet/working.h"

namespace numchart {

// The caption of the date check's boxes, and of the box for a refused name.
inline constexpr std::string_view kDateErrorCaption = "Chyba";

// The date field a message of the check is about.
enum class DateField { Day, Month };

// Where the date check sends its message boxes and its verdict.
class DateCheckReporter {
 public:
  virtual ~DateCheckReporter() = default;
  // Told just before the box of the field's message, for a host that takes
  // the user back to the field.
  virtual void FieldRefused(DateField) {}
  virtual void ShowDateError(std::string_view text, std::string_view caption) = 0;
  // The date failed the check: the window closes once the run is over, the
  // command line reports it.
  virtual void DateRejected() = 0;
};

// The reporter the next CheckBirthDate calls; nullptr discards the reports.
void SetDateCheckReporter(DateCheckReporter* reporter);

// Reports a month outside 1..12 and a day outside 1 to the last day of its
// month (Gregorian; up to 31 when the month is none), then that the date was
// rejected.
void CheckBirthDate(Working* working = nullptr);

}  // namespace numchart
