#pragma once
// Where the background and the renderer meet: the left column's labels and
// the value slots beside them, the time's slot, the digit grid and the level
// table. Both draw from these numbers, so a value always lands in its frame.
#include <cstdint>
#include <span>

#include "sheet/working.h"

namespace numchart {

constexpr int kChartWidth = 640;
constexpr int kChartHeight = 480;

// Every text of the chart font is this many pixels high.
constexpr int kCharHeight = 12;

// The value slots of the chart, one per reading, in the order a reader meets
// them: the header, then the left column from top to bottom. The slot
// table (PlaceOf) says where each reading stands.
using Slot = Reading;
inline constexpr int kSlotCount = kReadingCount;
// The slots of every chart: those before Name; the name's only on a chart
// with a name.
inline constexpr int kDateSlotCount = static_cast<int>(Slot::Name);
inline constexpr Slot kNameSlots[] = {Slot::Name, Slot::NameNumber, Slot::VowelNumber, Slot::ConsonantNumber,
                                      Slot::FirstNameNumber};
inline constexpr bool IsNameSlot(Slot slot) { return static_cast<int>(slot) >= kDateSlotCount; }

// A label of the left column: the left edge of its first letter at
// kLabelX, the top of its capitals at y.
struct ColumnLabel {
  const char* text;
  int y;
};
inline constexpr int kLabelX = 31;
std::span<const ColumnLabel> ColumnLabels();

// A slot: the reading it shows, its stable English name (the key in the
// readings JSON), the label that names it ("" for the time), and the
// top-left corner of its text.
struct SlotPlace {
  Reading reading;
  const char* key;
  const char* label;
  int x, y;
};
const SlotPlace& PlaceOf(Slot slot);

// The time of day: from just right of the header rule up to the pyramid's
// apex, at most this many characters.
inline constexpr int kTimeOfDayMaxLength = 11;
inline constexpr int kHeaderRuleY = 23;
inline constexpr int kHeaderRuleEnd = 403;  // two pixels left of the time

// The digit grid: 3 by 3 cells; digits 1-3 in the left column, 4-6 in the
// middle, 7-9 on the right, each column from the bottom up.
inline constexpr int kGridLeft = 465, kGridTop = 183;
inline constexpr int kGridCellWidth = 40, kGridCellHeight = 32;
inline constexpr int kGridRight = kGridLeft + 3 * kGridCellWidth;
inline constexpr int kGridBottom = kGridTop + 3 * kGridCellHeight;
// The first copy of a digit stands this far from its cell's top-left
// corner; copies fill rows of five, each further row one text higher.
inline constexpr int kCopyInsetX = 2, kCopyInsetY = 15;
inline constexpr int kCopyStep = 8, kCopiesPerRow = 5;
// The circle of the grid's total, left of its lower left corner.
inline constexpr int kTotalCircleLeft = 432, kTotalCircleTop = 274, kTotalCircleDiameter = 27;

struct Point {
  int x, y;
};
// A name slot's label has no place in the background: the renderer writes
// it in the chart's font, with its top-left corner here.
Point NameLabelAt(Slot slot);
// Copy number k (from 1) of digit d; y may lie above the image.
struct CopyPoint {
  int x;
  std::int64_t y;
};
CopyPoint GridCopyAt(int digit, std::int64_t k);
// Copies climb upwards; once one lies wholly above the image all later ones
// do too.
inline bool AboveImage(const CopyPoint& p) { return p.y <= -kCharHeight; }
// Column sums under the grid (i = 0 left), row sums right of it (i = 0 top),
// the diagonals beside its right corners, the total inside the circle.
Point GridColumnSumAt(int i);
Point GridRowSumAt(int i);
Point GridRisingDiagonalAt();
Point GridFallingDiagonalAt();
Point GridTotalAt();

// The level table: a label column and five value columns (den, mesiac,
// rok, KS, medzi) between these lines, six rows of kLevelRowHeight.
inline constexpr int kLevelRows = 6;
inline constexpr int kLevelColumns = 5;
inline constexpr int kLevelColumnLines[kLevelColumns + 2] = {279, 367, 407, 455, 527, 567, 607};
inline constexpr int kLevelTop = 317, kLevelRowHeight = 20;
inline constexpr const char* kLevelRowNames[kLevelRows] = {"mentalna", "duchovna", "citliva",
                                                           "vodcovska", "fyzicka", "energicka"};
// The headers above the frame: the label column's, then each value column's.
struct LevelHeader {
  const char* text;
  int x;
};
inline constexpr LevelHeader kLevelHeaders[kLevelColumns + 1] = {
    {"Uroven", 287}, {"den", 375}, {"mesiac", 407}, {"rok", 464}, {"KS", 535}, {"medzi", 567}};
inline constexpr int kLevelHeaderY = kLevelTop - 14;
// A row's label, and where the entries of a value column start.
inline constexpr int kLevelLabelInsetX = 8, kLevelLabelInsetY = 6, kLevelEntryInsetY = 3;
inline constexpr int LevelRowTop(int row) { return kLevelTop + kLevelRowHeight * row; }
inline constexpr int LevelEntryY(int row) { return LevelRowTop(row) + kLevelEntryInsetY; }
// The line that starts value column c (0 den to 4 medzi).
inline constexpr int LevelColumnX(int column) { return kLevelColumnLines[column + 1]; }

}  // namespace numchart
