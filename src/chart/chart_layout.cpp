#include "chart/chart_layout.h"

#include "chart/chart_cell.h"
#include "numerology/name_letters.h"

namespace numchart {

namespace {

// The left column keeps a 16-pixel rhythm: row k's value at y = 30 + 16 k,
// its label 5 pixels lower (the character cell includes the space above
// the capitals).
constexpr int kValueX = 215;
constexpr int kSecondWordX = 225;  // the element under a sign, one text step in
constexpr int RowY(int k) { return 30 + 16 * k; }
constexpr int LabelY(int k) { return RowY(k) + 5; }

// The name's label stands where the level table's labels do, a row of
// numbers under the table's frame; the name after it and a blank.
constexpr int kNameLabelX = kLevelColumnLines[0] + kLevelLabelInsetX;
constexpr int kNameY = RowY(26);
constexpr int kNameX = kNameLabelX + 6 * kChartPitch;
constexpr int kNameLabelMarginX = 30;  // the cycle lines' margin

enum Label {
  DateLabel, PersonalityLabel, KarmicSumLabel, KarmaLabel, OuterTarotLabel, SoulTarotLabel, SaturnCrossLabel,
  WeekdayLabel, ZodiacLabel, ZodiacElementLabel, ChineseSignLabel, ChineseElementLabel, TreeLabel, ChildhoodLabel,
  GrowingUpLabel, BloomLabel, TransformationLabel, CyclesLabel, AnnualVibrationLabel, GrowthTarotLabel,
  ChallengesLabel,
};

constexpr ColumnLabel kColumnLabels[] = {
    {"Zadany datum:", 5},
    {"Osobnostne cislo:", LabelY(0)},
    {"Karmicky sucet:", LabelY(1)},
    {"Karma:", LabelY(2)},
    {"Vonkajsi tarot:", LabelY(3)},
    {"Tarot duse:", LabelY(4)},
    {"Saturnov kriz:", LabelY(5)},
    {"Den narodenia:", LabelY(6)},
    {"Zvieratnik:", LabelY(7)},
    {"Nemenny zivel:", LabelY(8)},
    {"Cinsky zvieratnik:", LabelY(9)},
    {"Nemenny zivel:", LabelY(10)},
    {"Vas strom:", LabelY(11)},
    {"Detstvo:", LabelY(12)},
    {"Dospievanie:", LabelY(13)},
    {"Rozkvet:", LabelY(14)},
    {"Rok premeny:", LabelY(15)},
    {"Devatrocne zivotne cykly", LabelY(16)},  // heads the four cycle lines below it
    {"Rocna vibracia:", LabelY(21)},
    {"Tarot rastu:", LabelY(22)},
    {"Uskalia:", LabelY(23) + 1},  // one pixel lower in the stored picture
};

constexpr SlotPlace Beside(Reading reading, const char* key, Label label, int k, int x = kValueX) {
  return {reading, key, kColumnLabels[label].text, x, RowY(k)};
}

constexpr SlotPlace kSlots[kSlotCount] = {
    {Reading::Date, "date", kColumnLabels[DateLabel].text, 144, 1},
    {Reading::Time, "time", "", kHeaderRuleEnd + 2, 1},
    Beside(Reading::Personality, "personality", PersonalityLabel, 0),
    Beside(Reading::KarmicSum, "karmicSum", KarmicSumLabel, 1),
    Beside(Reading::Karma, "karma", KarmaLabel, 2),
    Beside(Reading::OuterTarot, "outerTarot", OuterTarotLabel, 3),
    Beside(Reading::SoulTarot, "soulTarot", SoulTarotLabel, 4),
    Beside(Reading::SaturnCross, "saturnCross", SaturnCrossLabel, 5),
    Beside(Reading::Weekday, "weekday", WeekdayLabel, 6),
    Beside(Reading::Zodiac, "zodiac", ZodiacLabel, 7),
    Beside(Reading::ZodiacElement, "zodiacElement", ZodiacElementLabel, 8, kSecondWordX),
    Beside(Reading::ChineseSign, "chineseSign", ChineseSignLabel, 9),
    Beside(Reading::ChineseElement, "chineseElement", ChineseElementLabel, 10, kSecondWordX),
    Beside(Reading::Tree, "tree", TreeLabel, 11),
    Beside(Reading::Childhood, "childhood", ChildhoodLabel, 12),
    Beside(Reading::GrowingUp, "growingUp", GrowingUpLabel, 13),
    Beside(Reading::Bloom, "bloom", BloomLabel, 14),
    Beside(Reading::Transformation, "transformation", TransformationLabel, 15, 195),  // a longer text: starts further left
    // The cycle lines stand under their heading, from the left margin.
    Beside(Reading::Cycle1, "cycle1", CyclesLabel, 17, 30),
    Beside(Reading::Cycle2, "cycle2", CyclesLabel, 18, 30),
    Beside(Reading::Cycle3, "cycle3", CyclesLabel, 19, 30),
    Beside(Reading::Cycle4, "cycle4", CyclesLabel, 20, 30),
    Beside(Reading::AnnualVibration, "annualVibration", AnnualVibrationLabel, 21),
    Beside(Reading::GrowthTarot, "growthTarot", GrowthTarotLabel, 22),
    Beside(Reading::Challenges, "challenges", ChallengesLabel, 23),
    // The name's slots, in free space: the name under the level table, its
    // label on the table's label column; the numbers in the rows below the
    // left column, their labels at the cycle lines' margin.
    {Reading::Name, "name", "Meno:", kNameX, kNameY},
    {Reading::NameNumber, "nameNumber", "Cislo mena:", kValueX, RowY(24)},
    {Reading::VowelNumber, "vowelNumber", "Cislo samohlasok:", kValueX, RowY(25)},
    {Reading::ConsonantNumber, "consonantNumber", "Cislo spoluhlasok:", kValueX, RowY(26)},
    {Reading::FirstNameNumber, "firstNameNumber", "Cislo krstneho mena:", kValueX, RowY(27)},
};

// The longest name fits between its label and the chart's right edge, and
// the last row of numbers above its bottom edge.
static_assert(kNameX + kNameMaxLength * kChartPitch <= kChartWidth);
static_assert(RowY(27) + kChartCellHeight <= kChartHeight);

// Row i of the slot table is reading i's.
constexpr bool InReadingOrder() {
  for (int i = 0; i < kSlotCount; ++i) {
    if (static_cast<int>(kSlots[i].reading) != i) return false;
  }
  return true;
}
static_assert(InReadingOrder());

}  // namespace

std::span<const ColumnLabel> ColumnLabels() { return kColumnLabels; }

const SlotPlace& PlaceOf(Slot slot) { return kSlots[static_cast<int>(slot)]; }

Point NameLabelAt(Slot slot) {
  if (slot == Slot::Name) return {kNameLabelX, kNameY};
  return {kNameLabelMarginX, PlaceOf(slot).y};
}

CopyPoint GridCopyAt(int digit, std::int64_t k) {
  const int column = (digit - 1) / 3;
  const int rowFromTop = 2 - (digit - 1) % 3;
  const int x = kGridLeft + kGridCellWidth * column + kCopyInsetX;
  const int y = kGridTop + kGridCellHeight * rowFromTop + kCopyInsetY;
  return {x + kCopyStep * static_cast<int>((k - 1) % kCopiesPerRow), y - kCharHeight * ((k - 1) / kCopiesPerRow)};
}

Point GridColumnSumAt(int i) { return {kGridLeft + kGridCellWidth * i, kGridBottom + 1}; }
Point GridRowSumAt(int i) { return {kGridRight + 10, kGridTop + kGridCellHeight * i + 9}; }
Point GridRisingDiagonalAt() { return {kGridRight + 10, kGridTop - 15}; }
Point GridFallingDiagonalAt() { return {kGridRight + 10, kGridBottom + 1}; }
Point GridTotalAt() { return {kTotalCircleLeft + 7, kGridBottom + 1}; }

}  // namespace numchart
