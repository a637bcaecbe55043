#include "numerology/date_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numerology/birth_numbers.h"

using namespace numchart;

namespace {

class RecordingReporter : public DateCheckReporter {
 public:
  void ShowDateError(std::string_view text, std::string_view caption) override {
    events.push_back(std::string(caption) + ": " + std::string(text));
  }
  void DateRejected() override { events.emplace_back("rejected"); }
  std::vector<std::string> events;
};

struct CheckCase {
  std::int32_t day, month;
  std::vector<std::string> events;
};

TEST(CheckBirthDate, ReportsMonthThenDayThenOneCloseRequest) {
  const std::string month = "Chyba: Chybne zadany mesiac!";
  const std::string day = "Chyba: Chybne zadany den!";
  const CheckCase cases[] = {
      {15, 6, {}},
      {1, 1, {}},
      {31, 12, {}},
      {31, 2, {}},  // no check of the month's length
      {0, 6, {day, "rejected"}},
      {32, 6, {day, "rejected"}},
      {15, 0, {month, "rejected"}},
      {15, 13, {month, "rejected"}},
      {32, 13, {month, day, "rejected"}},
      {-1, -1, {month, day, "rejected"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month));
    RecordingReporter reporter;
    SetDateCheckReporter(&reporter);
    BirthDay = c.day;
    BirthMonth = c.month;
    BirthYear = 1975;
    CheckBirthDate();
    SetDateCheckReporter(nullptr);
    EXPECT_EQ(reporter.events, c.events);
  }
}

TEST(CheckBirthDate, WithoutAReporterNothingIsSent) {
  RecordingReporter reporter;
  SetDateCheckReporter(&reporter);
  SetDateCheckReporter(nullptr);
  BirthDay = 0;
  BirthMonth = 0;
  CheckBirthDate();
  EXPECT_TRUE(reporter.events.empty());
}

}  // namespace
