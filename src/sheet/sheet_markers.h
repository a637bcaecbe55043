#pragma once
// The byte that opens each tagged line of the Sheet, named by what the line
// holds, and the few separators every reader relies on. docs/sheet-format.md
// shows each line with its writer and readers.
#include <string_view>

namespace numchart {

struct SheetMarker {
  static constexpr char DateNumber = '!';          // the date's digit sum, reduced (the karmic sum)
  static constexpr char DayNumber = '@';           // the day number
  static constexpr char ConsonantNumber = '*';     // consonants and the first name
  static constexpr char VowelNumber = '^';         // vowels of the name
  static constexpr char NameNumber = '&';          // the whole name
  static constexpr char DateDigits = '<';          // the date's digits, dots dropped
  static constexpr char DateDigitsAndSum = '>';    // the same digits run together with the date number
  static constexpr char Weekday = '=';             // weekday word with its planets
  static constexpr char Zodiac = '[';              // zodiac sign word and element word
  static constexpr char ChineseSign = ']';         // Chinese sign word and fixed element word
  static constexpr char TransformationAge = '.';   // age of the transformation
  static constexpr char Cycle = ':';               // one of the four nine-year cycles
  static constexpr char KarmicSumDigits = '~';     // the date number's digits, for the grid
  static constexpr char SaturnCross = '|';         // three weighted sums of the digit grid
};

// Ends the date section, the name section and every payload but the
// Saturn cross's.
inline constexpr char SheetFieldEnd = '#';
// Separates day, month and year in the date section.
inline constexpr char SheetDateSeparator = '.';
// Opens every tagged line, before its marker.
inline constexpr std::string_view SheetLineStart = "\r\n";

}  // namespace numchart
