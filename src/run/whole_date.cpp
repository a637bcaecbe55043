#include "run/whole_date.h"

#include "run/calculation_run.h"

namespace numchart {

namespace {

// The bytes of one blank at the start of text, or 0.
std::size_t BlankAt(std::string_view text) {
  if (text.empty()) return 0;
  if (text[0] == ' ' || text[0] == '\t' || text[0] == '\r' || text[0] == '\n') return 1;
  // The no-break space that word processors put into "29. 12. 1975", in UTF-8.
  return text.substr(0, 2) == "\xC2\xA0" ? 2 : 0;
}

std::string_view SkipBlanks(std::string_view text) {
  for (std::size_t n = BlankAt(text); n > 0; n = BlankAt(text)) text.remove_prefix(n);
  return text;
}

std::string_view TakeDigits(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
  const std::string_view digits = text.substr(0, n);
  text.remove_prefix(n);
  return digits;
}

// The separator at the start of text, taken off it: '.', '/', '-' or ' '
// for blanks alone; nothing when there is none.
std::optional<char> TakeSeparator(std::string_view& text) {
  const std::size_t before = text.size();
  text = SkipBlanks(text);
  char mark = ' ';
  if (!text.empty() && (text[0] == '.' || text[0] == '/' || text[0] == '-')) {
    mark = text[0];
    text = SkipBlanks(text.substr(1));
  }
  if (text.size() == before) return std::nullopt;
  return mark;
}

// A field's digits as leaving the field shows them: without leading zeros.
std::string WithoutLeadingZeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return std::string(first == std::string_view::npos ? std::string_view("0") : digits.substr(first));
}

std::string YearAsTaken(std::string_view digits, int thisYear) {
  if (digits.size() != 2) return std::string(digits);
  return std::to_string(YearOfTwoDigits((digits[0] - '0') * 10 + (digits[1] - '0'), thisYear));
}

}  // namespace

int YearOfTwoDigits(int twoDigits, int thisYear) {
  const int back = ((thisYear % 100 - twoDigits) % 100 + 100) % 100;
  const int year = thisYear - back;
  return year >= 0 ? year : twoDigits;
}

std::optional<DateFields> ParseWholeDate(std::string_view text, int thisYear) {
  std::string_view rest = SkipBlanks(text);
  std::string_view runs[3];
  std::optional<char> separators[2];
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && !(separators[i - 1] = TakeSeparator(rest))) return std::nullopt;
    runs[i] = TakeDigits(rest);
    if (runs[i].empty()) return std::nullopt;
  }
  if (!SkipBlanks(rest).empty() || separators[0] != separators[1]) return std::nullopt;
  const bool yearFirst = runs[0].size() == 4 && runs[2].size() <= 2;
  const std::string_view day = yearFirst ? runs[2] : runs[0];
  const std::string_view year = yearFirst ? runs[0] : runs[2];
  if (day.size() > kDayFieldLength || runs[1].size() > kMonthFieldLength || year.size() > kYearFieldLength) {
    return std::nullopt;
  }
  return DateFields{WithoutLeadingZeros(day), WithoutLeadingZeros(runs[1]), YearAsTaken(year, thisYear)};
}

}  // namespace numchart
