#include "chart/chart_readings.h"

#include <functional>
#include <string_view>
#include <vector>

#include "chart/readings.h"
#include "numerology/birth_numbers.h"
#include "numerology/digit_counts.h"
#include "numerology/name_letters.h"
#include "sheet/sheet.h"
#include "sheet/sheet_markers.h"
#include "sheet/sheet_scan.h"
#include "sheet/working.h"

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
std::optional<std::string> ReadKarmicSum(Steps* steps) {
  SheetSeek(0);
  if (!SkipPastOrStay(SheetMarker::DateNumber)) return std::nullopt;
  const std::int32_t reduced = SheetReadNumber();
  std::vector<std::int64_t> numbers = {reduced};
  std::string text = std::to_string(reduced);
  if (SheetReadChar() != SheetFieldEnd) {
    numbers.push_back(SheetReadNumber());
    text += "(" + std::to_string(numbers.back()) + ")";
  }
  SheetSeek(0);
  Record(steps, [&] { return ShowsStep(text, numbers); });
  return text;
}

std::string Trimmed(std::string_view word) {
  const std::size_t first = word.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(word.substr(first));
}

std::string WithoutMark(std::string word) {
  if (word.ends_with('?')) word.pop_back();
  return word;
}

// The animal word and the year element of a Chinese sign word.
std::vector<std::string> SplitAtComma(const std::string& word) {
  const std::size_t comma = word.find(',');
  if (comma == std::string::npos) return {word};
  return {word.substr(0, comma), word.substr(comma + 1)};
}

template <typename StepsOfSlot>
void ReadTransformationAndCycles(ChartReadings& r, std::int32_t year, StepsOfSlot steps) {
  SheetSeek(0);
  // The TransformationAge line comes after the ChineseSign line; without
  // that, the first of its markers that opens a line, since the date's own
  // separators never follow a line start.
  const bool found = SkipPastOrStay(SheetMarker::ChineseSign)
                         ? SkipPastOrStay(SheetMarker::TransformationAge)
                         : SkipPastLineMarkerOrStay(SheetMarker::TransformationAge);
  if (found) r[Slot::Transformation] = TransformationText(year, SheetReadNumber(), steps(Slot::Transformation));

  constexpr Slot kCycles[] = {Slot::Cycle1, Slot::Cycle2, Slot::Cycle3, Slot::Cycle4};
  for (int i = 1; i <= 4; ++i) {
    if (!SkipPastOrStay(SheetMarker::Cycle)) break;
    const std::int32_t age = SheetReadNumber();
    SheetReadChar();
    const std::int32_t sum = SheetReadNumber();
    SheetReadChar();
    const std::int32_t number = SheetReadNumber();
    r[kCycles[i - 1]] = CycleLineText(i, year, age, sum, number, steps(kCycles[i - 1]));
  }
}

// The name in the Sheet's head, between the blank after the date's field end
// and the blank before the next.
std::string NameSection() {
  SheetSeek(0);
  std::string name;
  if (!SkipPastOrStay(SheetFieldEnd)) return name;
  SheetReadChar();
  while (!SheetAtEnd()) {
    const int c = SheetReadChar();
    if (c == SheetFieldEnd) break;
    name.push_back(static_cast<char>(c));
  }
  if (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// N, or N(M) where the unreduced M differs.
std::string WithSource(std::int32_t reduced, std::int32_t source) {
  return reduced == source ? std::to_string(reduced) : std::to_string(reduced) + "(" + std::to_string(source) + ")";
}

// The name's slots, only when the Sheet holds the run's name: a Sheet with
// the placeholder (no name given, or one built by hand) has none.
template <typename StepsOfSlot, typename Shown>
void ReadName(ChartReadings& r, StepsOfSlot steps, Shown shown) {
  const FoldedName& name = RunName();
  if (name.letters.empty() || NameSection() != name.letters) return;
  steps(Slot::Name);
  r[Slot::Name] = name.shown;
  r.nameAsTyped = name.asTyped;
  r.nameLetters = name.letters;
  for (Slot slot : {Slot::NameNumber, Slot::VowelNumber, Slot::ConsonantNumber, Slot::FirstNameNumber}) steps(slot);
  SheetSeek(0);
  if (SkipPastOrStay(SheetMarker::ConsonantNumber)) {
    r[Slot::ConsonantNumber] = std::to_string(SheetReadNumber());
    SheetReadChar();
    r[Slot::FirstNameNumber] = std::to_string(SheetReadNumber());
  }
  if (SkipPastOrStay(SheetMarker::VowelNumber)) r[Slot::VowelNumber] = std::to_string(SheetReadNumber());
  if (SkipPastOrStay(SheetMarker::NameNumber)) {
    const std::int32_t reduced = SheetReadNumber();
    SheetReadChar();
    r[Slot::NameNumber] = WithSource(reduced, SheetReadNumber());
  }
  for (Slot slot : kNameSlots) shown(slot, {});
}

}  // namespace

bool HasName(const ChartReadings& readings) { return readings[Slot::Name].has_value(); }

std::vector<Slot> ShownSlots(const ChartReadings& readings) {
  std::vector<Slot> slots;
  const int count = HasName(readings) ? kSlotCount : kDateSlotCount;
  for (int i = 0; i < count; ++i) slots.push_back(static_cast<Slot>(i));
  return slots;
}

ChartReadings ReadChartReadings(const ChartClock& clock, Working* runWorking) {
  const std::int32_t d = BirthDay, m = BirthMonth, y = BirthYear;
  ChartReadings r;
  Working* const working = runWorking != nullptr && runWorking->Recording() ? runWorking : nullptr;
  const auto steps = [&](Slot slot) -> Steps* {
    if (working == nullptr) return nullptr;
    Steps& s = r.steps[static_cast<int>(slot)];
    // What the calculators recorded for this slot comes first.
    if (s.empty()) s = working->Take(PlaceOf(slot).reading);
    return &s;
  };
  // A text read from the Sheet as it stands, made of the texts the
  // calculators looked up.
  const auto shown = [&](Slot slot, std::vector<std::string> parts) {
    const std::optional<std::string>& text = r[slot];
    if (text) Record(steps(slot), [&] { return ShowsStep(*text, {}, std::move(parts)); });
  };

  // The date section and the two halves of the name; the second half is the
  // tree slot's text when the date has no tree.
  SheetSeek(0);
  SheetReadWord();
  SheetReadWord();
  const std::string treeDefault = SheetReadWord();

  r[Slot::Date] = std::to_string(d) + "." + std::to_string(m) + "." + std::to_string(y);
  Record(steps(Slot::Date), [&] {
    return GivenStep(
        {{.value = d, .field = Field::Day}, {.value = m, .field = Field::Month}, {.value = y, .field = Field::Year}});
  });
  Record(steps(Slot::Date), [&] { return ShowsStep(*r[Slot::Date], {d, m, y}); });
  r[Slot::Time] = clock.timeOfDay;
  Record(steps(Slot::Time), [&] { return LookUpStep(Table::Clock, 0, {clock.timeOfDay}); });
  shown(Slot::Time, {clock.timeOfDay});
  if (SkipPastOrStay(SheetMarker::DayNumber)) {
    r[Slot::Personality] = PersonalityText(SheetReadNumber(), d, steps(Slot::Personality));
  }
  steps(Slot::KarmicSum);
  r[Slot::KarmicSum] = ReadKarmicSum(steps(Slot::KarmicSum));
  r[Slot::Karma] = KarmaText(d, m, y, steps(Slot::Karma));
  r[Slot::OuterTarot] = OuterTarotText(d, m, y, steps(Slot::OuterTarot));
  r[Slot::SoulTarot] = SoulTarotText(d, m, y, steps(Slot::SoulTarot));

  // The grid from the date digits and the karmic sum's; the readers after
  // it go on from the first DateDigitsAndSum marker.
  CountSheetDigits();
  r.grid = ReadDigitGrid(working != nullptr ? &r.gridSteps : nullptr);
  SheetSeek(0);
  SkipPastOrStay(SheetMarker::DateDigitsAndSum);

  if (SkipPastOrStay(SheetMarker::Weekday)) {
    SheetReadChar();
    r[Slot::Weekday] = SheetReadWord();
  }
  ReadTwoWords(SheetMarker::Zodiac, r[Slot::Zodiac], r[Slot::ZodiacElement]);
  r.levels = ReadLevelTable();
  if (working != nullptr) LevelTableCells(r.levels, &r.levelSteps);
  ReadTwoWords(SheetMarker::ChineseSign, r[Slot::ChineseSign], r[Slot::ChineseElement]);
  r[Slot::Tree] = TreeText(d, m, treeDefault, steps(Slot::Tree));
  if (SkipPastOrStay(SheetMarker::SaturnCross)) {
    SheetReadChar();
    r[Slot::SaturnCross] = SaturnCrossText(SheetReadWord(), steps(Slot::SaturnCross));
  }
  r[Slot::AnnualVibration] = AnnualVibrationText(d, m, clock.year, steps(Slot::AnnualVibration));
  ReadTransformationAndCycles(r, y, steps);
  r[Slot::GrowthTarot] = GrowthTarotText(d, m, clock.year, steps(Slot::GrowthTarot));
  r[Slot::Childhood] = ChildhoodStageText(m, steps(Slot::Childhood));
  r[Slot::GrowingUp] = GrowingUpStageText(d, steps(Slot::GrowingUp));
  r[Slot::Bloom] = BloomStageText(y, steps(Slot::Bloom));
  r.pyramid = ReadPyramid(d, m, y, working != nullptr ? &r.pyramidSteps : nullptr);
  r[Slot::Challenges] = ChallengesText(m, d, y, steps(Slot::Challenges));
  // The calculators' steps of the slots read from their lines, closed by
  // the words as the chart shows them.
  shown(Slot::Weekday, {r[Slot::Weekday].value_or("")});
  shown(Slot::Zodiac, {r[Slot::Zodiac].value_or("")});
  // The element word keeps the second blank of a sign that has two.
  shown(Slot::ZodiacElement, {Trimmed(r[Slot::ZodiacElement].value_or(""))});
  shown(Slot::ChineseSign, SplitAtComma(r[Slot::ChineseSign].value_or("")));
  // The fixed element carries the uncertainty mark of a year before 1900.
  shown(Slot::ChineseElement, {WithoutMark(r[Slot::ChineseElement].value_or(""))});
  for (Slot slot : {Slot::ChineseSign, Slot::ChineseElement, Slot::SaturnCross}) steps(slot);
  ReadName(r, steps, shown);
  return r;
}

namespace {

// The grid's and the pyramid's cells in the tables' order, for texts and for steps alike.
template <typename Value, typename Grid, typename CellOf>
std::vector<std::vector<Value>> GridLayout(const Grid& g, CellOf cell, Value none) {
  return {
      {none, none, none, none, g.risingDiagonal},
      {none, cell(3), cell(6), cell(9), g.rowSums[0]},
      {none, cell(2), cell(5), cell(8), g.rowSums[1]},
      {none, cell(1), cell(4), cell(7), g.rowSums[2]},
      {g.total, g.columnSums[0], g.columnSums[1], g.columnSums[2], g.fallingDiagonal},
  };
}

// The working of a header cell, and of a cell nothing was recorded for.
const Steps kNoSteps;

template <typename Value, typename Pyramid>
std::vector<std::vector<Value>> PyramidLayout(const Pyramid& p) {
  return {{p.apex}, {p.middlePinnacle}, {p.leftPinnacle, p.rightPinnacle}, {p.monthBase, p.dayBase, p.yearBase}};
}

}  // namespace

TextTable GridRows(const ChartReadings& readings) {
  const DigitGridReadings& g = readings.grid;
  return GridLayout<std::string>(g, [&](int digit) { return ShownCell(digit, g.cells[digit]); }, "");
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

TextTable PyramidRows(const ChartReadings& readings) { return PyramidLayout<std::string>(readings.pyramid); }

const Steps& SlotSteps(const ChartReadings& readings, Slot slot) { return readings.steps[static_cast<int>(slot)]; }

StepsTable GridStepRows(const ChartReadings& readings) {
  const DigitGridSteps& g = readings.gridSteps;
  return GridLayout<StepsRef>(g, [&](int digit) { return std::cref(g.cells[digit]); }, std::cref(kNoSteps));
}

StepsTable LevelStepRows(const ChartReadings& readings) {
  StepsTable rows(1, StepsTable::value_type(kLevelColumns + 1, std::cref(kNoSteps)));
  for (int r = 0; r < kLevelRows; ++r) {
    std::vector<StepsRef> row(kLevelColumns + 1, std::cref(kNoSteps));
    if (static_cast<std::size_t>(r) < readings.levelSteps.size()) {
      const std::vector<Steps>& cells = readings.levelSteps[r];
      for (std::size_t c = 0; c < cells.size() && c < kLevelColumns; ++c) row[c + 1] = std::cref(cells[c]);
    }
    rows.push_back(row);
  }
  return rows;
}

StepsTable PyramidStepRows(const ChartReadings& readings) {
  const PyramidSteps& p = readings.pyramidSteps;
  return {{std::cref(p.apex)},
          {std::cref(p.middlePinnacle)},
          {std::cref(p.leftPinnacle), std::cref(p.rightPinnacle)},
          {std::cref(p.monthBase), std::cref(p.dayBase), std::cref(p.yearBase)}};
}

}  // namespace numchart
