/*
 * Turns a typed client into its kept form or into the first reason to refuse it, and derives the
 * key that tells clients apart. Date texts that are not plain digits become 0, which the range
 * checks then reject, so a malformed number and one out of range are refused by the same path. The
 * key expects a client that has already passed the check.
 */
#include "clients/client.h"

#include "calendar/gregorian.h"
#include "clients/client_name.h"
#include "clients/client_search.h"
#include "run/calculation_run.h"
#include "text/utf8.h"

namespace numchart {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The result is a view into the argument, so the text behind it must outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The field's value when it is digits only and fits the field; 0 otherwise.
int FieldValue(std::string_view field, int length) {
  // A text that is too long is refused whole, not cut. The caller cannot tell a typed 0 from a bad
  // text and need not, since 0 is no valid day, month or year.
  if (field.empty() || field.size() > static_cast<std::size_t>(length)) return 0;
  int value = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The number of characters, or -1 when the text is not UTF-8.
long CharacterCount(std::string_view text) {
  long count = 0;
  while (!text.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(text, c);
    // Kept apart from 0, which is the count of an empty note and is accepted.
    if (length == 0) return -1;
    text.remove_prefix(length);
    ++count;
  }
  return count;
}

// An empty result means the date is valid. The month's range is checked before DaysInMonth is
// asked, so that call only gets months 1 to 12. 31 April passes the first three checks and fails
// the last.
std::string DateRefusal(int day, int month, int year) {
  if (day < 1 || day > 31) return "deň musí byť číslo od 1 do 31";
  if (month < 1 || month > 12) return "mesiac musí byť číslo od 1 do 12";
  if (year < 1) return "rok musí byť číslo od 1 do 9999";
  if (day > DaysInMonth(year, month)) return "ten mesiac nemá toľko dní";
  return {};
}

}  // namespace

CheckedClient CheckClient(const Client& typed) {
  const std::string_view name = Trimmed(typed.name);
  if (name.empty()) return {std::nullopt, "chýba meno"};
  if (auto refusal = NameRefusal(name)) return {std::nullopt, *refusal};
  const int day = FieldValue(Trimmed(typed.day), kDayFieldLength);
  const int month = FieldValue(Trimmed(typed.month), kMonthFieldLength);
  const int year = FieldValue(Trimmed(typed.year), kYearFieldLength);
  if (std::string refusal = DateRefusal(day, month, year); !refusal.empty()) return {std::nullopt, refusal};
  const long noteLength = CharacterCount(typed.note);
  if (noteLength < 0) return {std::nullopt, "poznámka nie je v UTF-8"};
  // The limit counts characters, not bytes, so a letter with a diacritic that takes two bytes
  // still costs one.
  if (noteLength > static_cast<long>(kNoteLength))
    return {std::nullopt, "poznámka je dlhšia ako " + std::to_string(kNoteLength) + " znakov"};
  // The year as typed: its digits are the chart's ("0980" is drawn so).
  return {Client{std::string{name}, std::to_string(day), std::to_string(month), std::string{Trimmed(typed.year)},
                 typed.note},
          {}};
}

std::string ClientKey(const Client& checked) {
  // The year is kept as typed, so it is parsed again here: "0980" and "980" both give 980 and thus
  // the same key. Day and month lost their leading zeros in the check.
  const int year = FieldValue(checked.year, kYearFieldLength);
  return FoldForSearch(checked.name) + '\n' + checked.day + '.' + checked.month + '.' + std::to_string(year);
}

}  // namespace numchart
