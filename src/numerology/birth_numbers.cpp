#include "numerology/birth_numbers.h"

#include <string>

#include "numerology/date_checks.h"
#include "numerology/name_numbers.h"
#include "numerology/reductions.h"
#include "numerology/sheet_lines.h"
#include "numerology/weekday.h"
#include "numerology/zodiac.h"
#include "sheet/sheet.h"

namespace numchart {

std::int32_t BirthDay = 0;
std::int32_t BirthMonth = 0;
std::int32_t BirthYear = 0;

namespace {

void WriteDateNumber(const std::string& digits) {
  std::int32_t sum = 0;
  for (char c : digits) sum += c - '0';
  // No master numbers here: 29 goes on through 11 to 2.
  const std::int32_t reduced = ReduceDigit(sum);
  std::string line = "!" + std::to_string(reduced);
  if (sum > 9) line += "(" + std::to_string(sum) + ")";
  AppendSheetLine(line + "#");
}

void WriteDayNumber() {
  SheetSeek(0);
  AppendSheetLine("@" + std::to_string(ReduceMaster(SheetReadNumber())) + "#");
}

// The date digits again, followed by the date number and its unreduced sum
// as the "!" line carries them.
void WriteDigitsWithDateNumber(const std::string& digits) {
  std::string line = ">" + digits + std::to_string(ReadNumberAfter('!'));
  if (SheetReadChar() == '(') line += std::to_string(SheetReadNumber());
  AppendSheetLine(line + "#");
}

void ParseBirthDate() {
  SheetSeek(0);
  BirthDay = SheetReadNumber();
  SheetReadChar();
  BirthMonth = SheetReadNumber();
  SheetReadChar();
  BirthYear = SheetReadNumber();
}

}  // namespace

void WriteBirthNumbers() {
  const std::string digits = DateSectionDigits();
  WriteDateNumber(digits);
  WriteDayNumber();
  WriteNameNumbers();
  AppendSheetLine("<" + digits + "#");
  WriteDigitsWithDateNumber(digits);
  ParseBirthDate();
  CheckBirthDate();
  WriteWeekdayLine();
  WriteZodiacLine();
}

}  // namespace numchart
