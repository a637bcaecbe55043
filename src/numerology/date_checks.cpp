// Placeholder until the calculators land.
#include "numerology/date_checks.h"
namespace numchart {
void SetDateCheckReporter(DateCheckReporter*) {}
void CheckBirthDate() {}
void WriteWeekdayLine() {}
void WriteZodiacLine() {}
std::int32_t WeekdayNumber(std::int32_t, std::int32_t, std::int32_t) { return 0; }
std::optional<std::string> WeekdayLineText(std::int32_t) { return std::nullopt; }
std::optional<std::string> ZodiacLineText(std::int32_t, std::int32_t) { return std::nullopt; }
}  // namespace numchart
