/*
 * Reads the birth date at the start of the Sheet and appends the lines derived from it. The Sheet
 * and its cursor are the shared state: later steps read back what earlier ones wrote, so the date
 * number must be on its line before WriteDigitsWithDateNumber looks for it, and the date must be
 * parsed before CheckBirthDate runs.
 */
#include "numerology/birth_numbers.h"

#include <string>

#include "numerology/date_checks.h"
#include "numerology/name_numbers.h"
#include "numerology/reductions.h"
#include "numerology/sheet_lines.h"
#include "numerology/weekday.h"
#include "numerology/zodiac.h"
#include "sheet/sheet.h"
#include "sheet/sheet_markers.h"
#include "sheet/working.h"

namespace numchart {

std::int32_t BirthDay = 0;
std::int32_t BirthMonth = 0;
std::int32_t BirthYear = 0;

namespace {

void WriteDateNumber(const std::string& digits, Working* working) {
  Steps* steps = StepsOf(working, Reading::KarmicSum);
  std::int32_t sum = 0;
  for (char c : digits) sum += c - '0';
  Record(steps, [&] {
    Step step{.operation = Operation::DateDigits, .result = sum};
    for (char c : digits) step.terms.push_back(Plain(c - '0'));
    return step;
  });
  // No master numbers here: 29 goes on through 11 to 2.
  const std::int32_t reduced = ReduceDigit(sum, steps);
  std::string line = SheetMarker::DateNumber + std::to_string(reduced);
  // A sum above 9 is kept in parentheses: the digits 29101985 add up to 35, so the line carries
  // 8(35), while a sum of 7 stands alone.
  if (sum > 9) line += "(" + std::to_string(sum) + ")";
  AppendSheetLine(line + SheetFieldEnd);
}

void WriteDayNumber(Working* working) {
  SheetSeek(0);
  Steps* steps = StepsOf(working, Reading::Personality);
  const std::int32_t day = SheetReadNumber();
  Record(steps, [&] { return GivenStep(Field::Day, day); });
  AppendSheetLine(SheetMarker::DayNumber + std::to_string(ReduceMaster(day, steps)) + SheetFieldEnd);
}

// The date digits again, followed by the date number and its unreduced sum
// as the DateNumber line carries them.
void WriteDigitsWithDateNumber(const std::string& digits) {
  std::string line = SheetMarker::DateDigitsAndSum + digits + std::to_string(ReadNumberAfter(SheetMarker::DateNumber));
  // The cursor stands right behind the reduced number, so '(' follows just when the sum had more
  // than one digit; 8(35) puts 835 after the date digits.
  if (SheetReadChar() == '(') line += std::to_string(SheetReadNumber());
  AppendSheetLine(line + SheetFieldEnd);
}

void ParseBirthDate() {
  SheetSeek(0);
  BirthDay = SheetReadNumber();
  // One separator between the parts is passed over, whatever character it is.
  SheetReadChar();
  BirthMonth = SheetReadNumber();
  SheetReadChar();
  BirthYear = SheetReadNumber();
}

}  // namespace

void WriteBirthNumbers(Working* working) {
  const std::string digits = DateSectionDigits();
  WriteDateNumber(digits, working);
  WriteDayNumber(working);
  WriteNameNumbers(working);
  AppendSheetLine(SheetMarker::DateDigits + digits + SheetFieldEnd);
  WriteDigitsWithDateNumber(digits);
  ParseBirthDate();
  CheckBirthDate(working);
  WriteWeekdayLine(working);
  WriteZodiacLine(working);
}

}  // namespace numchart
