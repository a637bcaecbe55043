/*
 * Checks BirthMonth and BirthDay, which must be parsed before, and sends what it finds to the
 * current reporter. A wrong month does not end the check, so one run can report both fields.
 */
#include "numerology/date_checks.h"

#include "calendar/gregorian.h"
#include "numerology/birth_numbers.h"
#include "sheet/working.h"

namespace numchart {

namespace {
DateCheckReporter* reporter = nullptr;
}  // namespace

void SetDateCheckReporter(DateCheckReporter* r) { reporter = r; }

void CheckBirthDate(Working* working) {
  bool failed = false;
  auto report = [&](DateField field, std::string_view text) {
    failed = true;
    if (!reporter) return;
    reporter->FieldRefused(field);
    reporter->ShowDateError(text, kDateErrorCaption);
  };
  if (BirthMonth < 1 || BirthMonth > 12) report(DateField::Month, "Chybne zadany mesiac!");
  // A month that is none leaves only the longest month to go by.
  const std::int32_t lastDay = BirthMonth >= 1 && BirthMonth <= 12 ? DaysInMonth(BirthYear, BirthMonth) : 31;
  if (BirthDay < 1 || BirthDay > lastDay) report(DateField::Day, "Chybne zadany den!");
  // The working is rejected even when no reporter is set; the verdict follows the field messages,
  // once for both.
  if (failed && working != nullptr) working->Reject();
  if (failed && reporter) reporter->DateRejected();
}

}  // namespace numchart
