/*
 * Turns text into a moment in three steps: its length and separators, then its digits at fixed
 * offsets, then the ranges; failing any step gives no value.
 */
#include "calendar/moment_text.h"

#include "calendar/gregorian.h"

namespace numchart {

namespace {

// The number in text[at, at + width) when every character there is a digit.
std::optional<std::int32_t> Digits(std::string_view text, std::size_t at, std::size_t width) {
  // Does not check the length itself; ParseMoment has done so before calling.
  std::int32_t value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<LocalMoment> ParseMoment(std::string_view text) {
  constexpr std::string_view kShape = "YYYY-MM-DD HH:MM:SS";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    // Letters in the shape mark digit places, which are left to Digits; only separators are
    // compared here.
    const bool digit = kShape[i] >= 'A' && kShape[i] <= 'Z';
    if (!digit && text[i] != kShape[i]) return std::nullopt;
  }
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hours = Digits(text, 11, 2), minutes = Digits(text, 14, 2), seconds = Digits(text, 17, 2);
  if (!year || !month || !day || !hours || !minutes || !seconds) return std::nullopt;
  // The month needs no test of its own: for month 13 DaysInMonth gives 0, which every day from 1
  // exceeds.
  if (*year < 1 || *day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
  if (*hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
  return LocalMoment{*year, *month, *day, *hours, *minutes, *seconds};
}

}  // namespace numchart
