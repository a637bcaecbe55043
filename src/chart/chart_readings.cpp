#include "chart/chart_readings.h"

#include "chart/readings.h"
#include "numerology/birth_numbers.h"
#include "numerology/digit_counts.h"
#include "sheet/sheet.h"
#include "sheet/sheet_markers.h"
#include "sheet/sheet_scan.h"

// The Sheet is read in one fixed sequence, each step going on from where the
// one before left the cursor. A line that is missing (the Weekday or Zodiac
// line of a rejected date, the ChineseSign line after the last Chinese year)
// leaves exactly its own slots empty: a failed search leaves the cursor
// where it began, so the next step searches the same stretch and finds its
// own line.

namespace numchart {

namespace {

// The two words after a marker and its blank, as the Zodiac and ChineseSign
// lines hold them.
void ReadTwoWords(char marker, std::optional<std::string>& first, std::optional<std::string>& second) {
  if (!SkipPastOrStay(marker)) return;
  SheetReadChar();
  first = SheetReadWord();
  SheetReadChar();
  second = SheetReadWord();
}

// The DateNumber line as the karmic sum shows it: N, or N(M).
std::optional<std::string> ReadKarmicSum() {
  SheetSeek(0);
  if (!SkipPastOrStay(SheetMarker::DateNumber)) return std::nullopt;
  std::string text = std::to_string(SheetReadNumber());
  if (SheetReadChar() != SheetFieldEnd) text += "(" + std::to_string(SheetReadNumber()) + ")";
  SheetSeek(0);
  return text;
}

void ReadTransformationAndCycles(ChartReadings& r, std::int32_t year) {
  SheetSeek(0);
  // The TransformationAge line comes after the ChineseSign line; without
  // that, the first of its markers that opens a line, since the date's own
  // separators never follow a line start.
  const bool found = SkipPastOrStay(SheetMarker::ChineseSign) ? SkipPastOrStay(SheetMarker::TransformationAge)
                                                              : SkipPastLineMarkerOrStay(SheetMarker::TransformationAge);
  if (found) r[Slot::Transformation] = TransformationText(year, SheetReadNumber());

  constexpr Slot kCycles[] = {Slot::Cycle1, Slot::Cycle2, Slot::Cycle3, Slot::Cycle4};
  for (int i = 1; i <= 4; ++i) {
    if (!SkipPastOrStay(SheetMarker::Cycle)) break;
    const std::int32_t age = SheetReadNumber();
    SheetReadChar();
    const std::int32_t sum = SheetReadNumber();
    SheetReadChar();
    const std::int32_t number = SheetReadNumber();
    r[kCycles[i - 1]] = CycleLineText(i, year, age, sum, number);
  }
}

}  // namespace

ChartReadings ReadChartReadings(const ChartClock& clock) {
  const std::int32_t d = BirthDay, m = BirthMonth, y = BirthYear;
  ChartReadings r;

  // The date section and the two halves of the name; the second half is the
  // tree slot's text when the date has no tree.
  SheetSeek(0);
  SheetReadWord();
  SheetReadWord();
  const std::string treeDefault = SheetReadWord();

  r[Slot::Date] = std::to_string(d) + "." + std::to_string(m) + "." + std::to_string(y);
  r[Slot::Time] = clock.timeOfDay;
  if (SkipPastOrStay(SheetMarker::DayNumber)) r[Slot::Personality] = PersonalityText(SheetReadNumber(), d);
  r[Slot::KarmicSum] = ReadKarmicSum();
  r[Slot::Karma] = KarmaText(d, m, y);
  r[Slot::OuterTarot] = OuterTarotText(d, m, y);
  r[Slot::SoulTarot] = SoulTarotText(d, m, y);

  // The grid from the date digits and the karmic sum's; the readers after
  // it go on from the first DateDigitsAndSum marker.
  CountSheetDigits();
  r.grid = ReadDigitGrid();
  SheetSeek(0);
  SkipPastOrStay(SheetMarker::DateDigitsAndSum);

  if (SkipPastOrStay(SheetMarker::Weekday)) {
    SheetReadChar();
    r[Slot::Weekday] = SheetReadWord();
  }
  ReadTwoWords(SheetMarker::Zodiac, r[Slot::Zodiac], r[Slot::ZodiacElement]);
  r.levels = ReadLevelTable();
  ReadTwoWords(SheetMarker::ChineseSign, r[Slot::ChineseSign], r[Slot::ChineseElement]);
  r[Slot::Tree] = TreeText(d, m, treeDefault);
  if (SkipPastOrStay(SheetMarker::SaturnCross)) {
    SheetReadChar();
    r[Slot::SaturnCross] = SaturnCrossText(SheetReadWord());
  }
  r[Slot::AnnualVibration] = AnnualVibrationText(d, m, clock.year);
  ReadTransformationAndCycles(r, y);
  r[Slot::GrowthTarot] = GrowthTarotText(d, m, clock.year);
  r[Slot::Childhood] = ChildhoodStageText(m);
  r[Slot::GrowingUp] = GrowingUpStageText(d);
  r[Slot::Bloom] = BloomStageText(y);
  r.pyramid = ReadPyramid(d, m, y);
  r[Slot::Challenges] = ChallengesText(m, d, y);
  return r;
}

TextTable GridRows(const ChartReadings& readings) {
  const DigitGridReadings& g = readings.grid;
  auto cell = [&](int digit) { return ShownCell(digit, g.cells[digit]); };
  return {
      {"", "", "", "", g.risingDiagonal},
      {"", cell(3), cell(6), cell(9), g.rowSums[0]},
      {"", cell(2), cell(5), cell(8), g.rowSums[1]},
      {"", cell(1), cell(4), cell(7), g.rowSums[2]},
      {g.total, g.columnSums[0], g.columnSums[1], g.columnSums[2], g.fallingDiagonal},
  };
}

TextTable LevelRows(const ChartReadings& readings) {
  TextTable rows;
  std::vector<std::string> header;
  for (const LevelHeader& h : kLevelHeaders) header.emplace_back(h.text);
  rows.push_back(header);
  const TextTable cells = LevelTableCells(readings.levels);
  for (int r = 0; r < kLevelRows; ++r) {
    std::vector<std::string> row = {kLevelRowNames[r]};
    row.insert(row.end(), cells[r].begin(), cells[r].end());
    rows.push_back(row);
  }
  return rows;
}

TextTable PyramidRows(const ChartReadings& readings) {
  const PyramidReadings& p = readings.pyramid;
  return {{p.apex}, {p.middlePinnacle}, {p.leftPinnacle, p.rightPinnacle}, {p.monthBase, p.dayBase, p.yearBase}};
}

}  // namespace numchart
