#include "chart/reading_names.h"

#include <string_view>

namespace numchart {

namespace {

// The slots whose label does not name them alone: the time has none, the two
// fixed elements share one, the four cycles stand under one heading.
struct OwnName {
  Slot slot;
  const char* name;
};
constexpr OwnName kOwnNames[] = {
    {Slot::Time, "Čas výpočtu"},
    {Slot::ZodiacElement, "Nemenny zivel (Zvieratnik)"},
    {Slot::ChineseElement, "Nemenny zivel (Cinsky zvieratnik)"},
};
constexpr Slot kCycles[] = {Slot::Cycle1, Slot::Cycle2, Slot::Cycle3, Slot::Cycle4};

// The grid's rows from the top: the rising diagonal's sum above the grid,
// the three rows of digits, each by its digits, and the sums below it.
constexpr const char* kGridRows[] = {"uhlopriečka 1, 5, 9", "riadok 3, 6, 9", "riadok 2, 5, 8", "riadok 1, 4, 7",
                                     "pod mriežkou"};
constexpr const char* kGridColumns[] = {"stĺpec 1, 2, 3", "stĺpec 4, 5, 6", "stĺpec 7, 8, 9"};
// The digits in the grid's cells: the top row holds 3, 6, 9.
constexpr int kGridDigits[3][3] = {{3, 6, 9}, {2, 5, 8}, {1, 4, 7}};

constexpr const char* kPyramidRows[] = {"vonkajší vrchol", "vnútorný vrchol", "rohy", "základ"};
constexpr const char* kPyramidCells[4][3] = {{"vonkajší vrchol"},
                                             {"vnútorný vrchol"},
                                             {"ľavý roh", "pravý roh"},
                                             {"základ z mesiaca", "základ zo dňa", "základ z roka"}};

const std::string kGrid = "Mriežka, ";

}  // namespace

std::string SlotName(Slot slot) {
  for (const OwnName& own : kOwnNames) {
    if (own.slot == slot) return own.name;
  }
  for (int i = 0; i < 4; ++i) {
    if (kCycles[i] == slot) return "Deväťročný životný cyklus " + std::to_string(i + 1);
  }
  std::string_view label = PlaceOf(slot).label;
  if (label.ends_with(':')) label.remove_suffix(1);
  return std::string(label);
}

std::string GridCellName(int row, int column) {
  if (row == 0) return column == 4 ? kGrid + kGridRows[0] : "";
  if (row == 4) {
    if (column == 0) return kGrid + "súčet v kruhu";
    if (column == 4) return kGrid + "uhlopriečka 3, 5, 7";
    return kGrid + kGridColumns[column - 1];
  }
  if (column == 0) return "";
  if (column == 4) return kGrid + kGridRows[row];
  return kGrid + "číslica " + std::to_string(kGridDigits[row - 1][column - 1]);
}

std::string LevelCellName(int row, int column) {
  if (row == 0 || column == 0) return "";
  return std::string("Úroveň ") + kLevelRowNames[row - 1] + ", " + kLevelHeaders[column].text;
}

std::string PyramidCellName(int row, int column) { return std::string("Pyramída, ") + kPyramidCells[row][column]; }

std::vector<std::string> GridRowNames() { return {std::begin(kGridRows), std::end(kGridRows)}; }
std::vector<std::string> PyramidRowNames() { return {std::begin(kPyramidRows), std::end(kPyramidRows)}; }

}  // namespace numchart
