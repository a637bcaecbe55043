#include "chart/draw_chart.h"

#include <string>

#include "chart/digit_grid.h"
#include "chart/level_table.h"
#include "chart/pyramid.h"
#include "chart/readings.h"
#include "chart/sheet_scan.h"
#include "numerology/birth_numbers.h"
#include "sheet/sheet.h"

// A line that is missing (the "=" or "[" line of a rejected date, the "]"
// line after the last Chinese year) leaves exactly its own slots empty. A
// failed search leaves the cursor where it began, so the next step searches
// the same stretch and finds its own line.

namespace numchart {

namespace {

std::string Num(std::int32_t v) { return std::to_string(v); }

// The two words after a marker and its blank, as the zodiac and Chinese
// lines hold them.
void DrawTwoWordLine(Canvas& canvas, char marker, int y) {
  if (!SkipPastOrStay(marker)) return;
  SheetReadChar();
  const std::string first = SheetReadWord();
  SheetReadChar();
  const std::string second = SheetReadWord();
  canvas.TextOut(215, y, first);
  canvas.TextOut(225, y + 16, second);
}

// The "!" line as karmic sum text, and the "~" line it leads to.
void DrawKarmicSum(Canvas& canvas) {
  SheetSeek(0);
  if (!SkipPastOrStay('!')) return;  // no "!" line: no karmic sum, no "~" line
  const std::int32_t n = SheetReadNumber();
  std::string digits = Num(n);
  std::string text = digits;
  if (SheetReadChar() != '#') {
    const std::string m = Num(SheetReadNumber());
    digits += m;
    text += "(" + m + ")";
  }
  canvas.TextOut(215, 46, text);
  SheetSeek(0);
  SheetAppend("\r\n~" + digits + " #");
}

void DrawTransformationAndCycles(Canvas& canvas) {
  SheetSeek(0);
  // The "." line comes after the "]" line; without it, the first "." that
  // opens a line, since the date's own dots never follow CR LF.
  const bool found = SkipPastOrStay(']') ? SkipPastOrStay('.') : SkipPastLineMarkerOrStay('.');
  if (found) canvas.TextOut(195, 270, TransformationText(BirthYear, SheetReadNumber()));

  for (int i = 1; i <= 4; ++i) {
    if (!SkipPastOrStay(':')) break;
    const std::int32_t age = SheetReadNumber();
    SheetReadChar();
    const std::int32_t sum = SheetReadNumber();
    SheetReadChar();
    const std::int32_t number = SheetReadNumber();
    canvas.TextOut(30, 302 + 16 * (i - 1), CycleLineText(i, BirthYear, age, sum, number));
  }
}

}  // namespace

void DrawChart(Canvas& canvas, const ChartClock& clock) {
  const std::int32_t d = BirthDay, m = BirthMonth, y = BirthYear;
  canvas.SetFontColour(FontColour::WindowText);

  // The date section and the two halves of the name; the second half is the
  // tree slot's text when the date has no tree.
  SheetSeek(0);
  SheetReadWord();
  SheetReadWord();
  const std::string treeDefault = SheetReadWord();

  // The date and the time of day at the top.
  canvas.TextOut(144, 1, Num(d) + "." + Num(m) + "." + Num(y));
  canvas.SetFontColour(FontColour::Red);
  canvas.TextOut(405, 1, clock.timeOfDay);
  canvas.SetFontColour(FontColour::Black);

  // Personality, from the day number.
  if (SkipPastOrStay('@')) canvas.TextOut(215, 30, PersonalityText(SheetReadNumber(), d));

  // Karmic sum; appends the "~" line and leaves the cursor at 0.
  DrawKarmicSum(canvas);

  // Readings of the date alone.
  canvas.TextOut(215, 62, KarmaText(d, m, y));
  canvas.TextOut(215, 78, OuterTarotText(d, m, y));
  canvas.TextOut(215, 94, SoulTarotText(d, m, y));

  // The digit grid from the date digits and the karmic sum. A missing "<"
  // counts nothing and the "~" search starts from the same place.
  SheetSeek(0);
  if (SkipPastOrStay('<')) {
    CountDateDigits();
  } else {
    ClearDigitCounts();
  }
  if (SkipPastOrStay('~')) AddKarmicSumDigits();
  DrawDigitGrid(canvas);

  // Weekday.
  if (SkipPastOrStay('=')) {
    SheetReadChar();
    canvas.TextOut(215, 126, SheetReadWord());
  }

  // Zodiac sign and its element.
  DrawTwoWordLine(canvas, '[', 142);

  // Level table.
  DrawLevelTable(canvas);

  // Chinese sign and its element, then the tree.
  DrawTwoWordLine(canvas, ']', 174);
  canvas.TextOut(215, 206, TreeText(d, m, treeDefault));

  // Saturn cross, from the line the digit grid appended.
  if (SkipPastOrStay('|')) {
    SheetReadChar();
    canvas.TextOut(215, 110, SaturnCrossText(SheetReadWord()));
  }

  // Annual vibration of the year drawn in.
  canvas.TextOut(215, 366, AnnualVibrationText(d, m, clock.year));

  // Year of transformation and the four nine-year cycles.
  DrawTransformationAndCycles(canvas);

  // Growth tarot and the three stages of life.
  canvas.TextOut(215, 382, GrowthTarotText(d, m, clock.year));
  canvas.TextOut(215, 222, ChildhoodStageText(m));
  canvas.TextOut(215, 238, GrowingUpStageText(d));
  canvas.TextOut(215, 254, BloomStageText(y));

  // Pyramid and challenges.
  DrawPyramid(canvas);
}

}  // namespace numchart
