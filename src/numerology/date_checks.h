#pragma once
// Date checks, the weekday line and the zodiac line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numchart {

// Where the date check sends its message boxes and its request to close.
class DateCheckReporter {
 public:
  virtual ~DateCheckReporter() = default;
  virtual void ShowDateError(std::string_view text, std::string_view caption) = 0;
  virtual void RequestClose() = 0;
};

// The reporter the next CheckBirthDate calls; nullptr discards the reports.
void SetDateCheckReporter(DateCheckReporter* reporter);

void CheckBirthDate();
void WriteWeekdayLine();
void WriteZodiacLine();

// The weekday number w (1 Monday .. 7 Sunday) by the day count from
// 31 December 2000; may fall outside 1..7 for impossible dates.
std::int32_t WeekdayNumber(std::int32_t day, std::int32_t month, std::int32_t year);
// The "=" line text for w (without CR LF), or nothing when w is outside 1..7.
std::optional<std::string> WeekdayLineText(std::int32_t w);
// The "[" line text (without CR LF) for a day and month, or nothing.
std::optional<std::string> ZodiacLineText(std::int32_t day, std::int32_t month);

}  // namespace numchart
