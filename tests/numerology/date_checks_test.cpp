/*
 * Drives CheckBirthDate through the birth globals and compares what it sends to the registered
 * reporter with what a date should cause. Check registers a RecordingReporter, sets the globals,
 * runs the check and unregisters again; an accepted date is one that leaves the event list empty.
 * A table pins the exact messages and their order, and a sweep over the calendar compares plain
 * acceptance with std::chrono.
 */
#include "numerology/date_checks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "numerology/birth_numbers.h"

using namespace numchart;

namespace {

class RecordingReporter : public DateCheckReporter {
 public:
  void FieldRefused(DateField field) override { events.emplace_back(field == DateField::Day ? "day" : "month"); }
  void ShowDateError(std::string_view text, std::string_view caption) override {
    events.push_back(std::string(caption) + ": " + std::string(text));
  }
  void DateRejected() override { events.emplace_back("rejected"); }
  // One list shared by the three callbacks, so that comparing it also checks the order between
  // them.
  std::vector<std::string> events;
};

struct CheckCase {
  std::int32_t day, month, year;
  std::vector<std::string> events;
};

// The reporter is cleared before returning because the callers pass locals, and the registered
// pointer would otherwise outlive them.
void Check(std::int32_t day, std::int32_t month, std::int32_t year, DateCheckReporter& reporter) {
  SetDateCheckReporter(&reporter);
  BirthDay = day;
  BirthMonth = month;
  BirthYear = year;
  CheckBirthDate();
  SetDateCheckReporter(nullptr);
}

// Each message is told with its field first.
TEST(CheckBirthDate, ReportsMonthThenDayThenOneCloseRequest) {
  // Built as ShowDateError records it: caption, colon, text.
  const std::string month = "Chyba: Chybne zadany mesiac!";
  const std::string day = "Chyba: Chybne zadany den!";
  // A refused field gives two events, its name and then its message; the closing "rejected" comes
  // once even when both fields are refused, as for 32.13.1975.
  const std::vector<std::string> dayRejected = {"day", day, "rejected"};
  const CheckCase cases[] = {
      {15, 6, 1975, {}},
      {1, 1, 1975, {}},
      {31, 12, 1975, {}},
      {28, 2, 2001, {}},
      {29, 2, 1996, {}},
      {29, 2, 2000, {}},
      {30, 4, 1975, {}},
      {29, 2, 0, {}},  // year 0 is a leap year, as every 400th
      {31, 2, 1999, dayRejected},
      {30, 2, 2000, dayRejected},
      {29, 2, 2001, dayRejected},
      {29, 2, 1900, dayRejected},  // a century, not a 400th year
      {29, 2, 2100, dayRejected},
      {31, 4, 1975, dayRejected},
      {31, 6, 1975, dayRejected},
      {31, 9, 1975, dayRejected},
      {31, 11, 1975, dayRejected},
      {0, 6, 1975, dayRejected},
      {32, 6, 1975, dayRejected},
      {15, 0, 1975, {"month", month, "rejected"}},
      {31, 13, 1975, {"month", month, "rejected"}},  // no month: only the longest goes by
      {32, 13, 1975, {"month", month, "day", day, "rejected"}},
      {-1, -1, 1975, {"month", month, "day", day, "rejected"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year));
    RecordingReporter reporter;
    Check(c.day, c.month, c.year, reporter);
    EXPECT_EQ(reporter.events, c.events);
  }
}

// Every day 0 to 32 of every month of every year the fields can hold, against
// the standard library's Gregorian calendar.
TEST(CheckBirthDate, AcceptsExactlyTheDaysOfTheGregorianCalendar) {
  namespace chrono = std::chrono;
  int wrong = 0;
  for (int year = 0; year <= 9999; ++year) {
    for (unsigned month = 1; month <= 12; ++month) {
      for (unsigned day = 0; day <= 32; ++day) {
        // Made anew for each date, since an empty list is what stands for acceptance.
        RecordingReporter reporter;
        Check(static_cast<std::int32_t>(day), static_cast<std::int32_t>(month), year, reporter);
        const bool exists = chrono::year_month_day(chrono::year(year), chrono::month(month), chrono::day(day)).ok();
        // The && raises wrong only on a mismatch, so it counts them all while just the first five
        // are printed; nearly four million dates are tried, and a broken rule could flood the log.
        if (reporter.events.empty() != exists && ++wrong <= 5) {
          ADD_FAILURE() << day << "." << month << "." << year << (exists ? " refused" : " passed");
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(CheckBirthDate, WithoutAReporterNothingIsSent) {
  RecordingReporter reporter;
  SetDateCheckReporter(&reporter);
  // Registering first and then clearing shows that null really detaches the earlier reporter; day
  // 0 and month 0 would otherwise have given events for both fields.
  SetDateCheckReporter(nullptr);
  BirthDay = 0;
  BirthMonth = 0;
  CheckBirthDate();
  EXPECT_TRUE(reporter.events.empty());
}

}  // namespace
