#include "numerology/name_numbers.h"

#include <string>

#include "numerology/birth_numbers.h"
#include "numerology/reductions.h"
#include "numerology/sheet_lines.h"
#include "sheet/sheet.h"
#include "sheet/sheet_markers.h"

namespace numchart {

namespace {
bool IsLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsVowel(int c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y'; }

// The first word of the name: after the blank that opens the name section,
// up to the next blank.
std::int32_t FirstNameTotal() {
  SheetSeek(0);
  SheetSkipPast(SheetFieldEnd);
  SheetReadChar();
  std::int32_t total = 0;
  while (!SheetAtEnd()) {
    const int c = SheetReadChar();
    if (c == ' ') break;
    total += LetterValue(c);
  }
  return ReduceMaster(total);
}
}  // namespace

std::int32_t LetterValue(int ch) {
  // Wide arithmetic: any int is accepted without overflow.
  return static_cast<std::int32_t>((static_cast<std::int64_t>(ch) - 65) % 9 + 1);
}

void WriteNameNumbers() {
  const std::int32_t first = FirstNameTotal();
  std::int32_t consonants = 0, vowels = 0;
  SheetSeek(0);
  SheetSkipPast(SheetFieldEnd);
  while (!SheetAtEnd()) {
    const int c = SheetReadChar();
    if (c == SheetFieldEnd || c == '(') break;
    if (!IsLetter(c)) continue;
    (IsVowel(c) ? vowels : consonants) += LetterValue(c);
  }
  const std::int32_t total = consonants + vowels;
  AppendSheetLine(SheetMarker::ConsonantNumber + std::to_string(ReduceMaster(consonants)) + "(" +
                  std::to_string(first) + ")" + SheetFieldEnd);
  AppendSheetLine(SheetMarker::VowelNumber + std::to_string(ReduceMaster(vowels)) + SheetFieldEnd);
  AppendSheetLine(SheetMarker::NameNumber + std::to_string(ReduceMaster(total)) + "(" + std::to_string(total) + ")" +
                  SheetFieldEnd);
}

}  // namespace numchart
