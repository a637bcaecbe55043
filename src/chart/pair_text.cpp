/*
 * Lines up the readings of two charts and writes them as text. PairLines takes the slots first,
 * then the cells of the grid, the levels and the pyramid through AddTable, and finally moves the
 * shared lines to the front; PairText prints those lines below the count and leaves the working
 * out.
 */
#include "chart/pair_text.h"

#include <algorithm>

#include "chart/pair_svg.h"
#include "chart/reading_names.h"
#include "sheet/working_text.h"

namespace numchart {

namespace {

// boxes is only a reference, so the ReadingPlaces it comes from must outlive the Table; PairLines
// holds both in locals.
struct Table {
  TextTable texts;
  StepsTable steps;
  const BoxTable& boxes;
};

void AddTable(std::vector<PairLine>& lines, const Table& left, const Table& right,
              const std::vector<std::vector<bool>>& shared, std::string (*name)(int, int)) {
  // The left texts set the bounds for every table indexed here, so the right texts, the boxes, the
  // steps and shared need at least the same shape.
  for (std::size_t r = 0; r < left.texts.size(); ++r) {
    for (std::size_t c = 0; c < left.texts[r].size(); ++c) {
      if (!left.boxes[r][c] && !right.boxes[r][c]) continue;
      lines.push_back({name(static_cast<int>(r), static_cast<int>(c)), left.texts[r][c], right.texts[r][c],
                       shared[r][c], WorkingText(left.steps[r][c]), WorkingText(right.steps[r][c])});
    }
  }
}

}  // namespace

std::vector<PairLine> PairLines(const ChartReadings& left, const ChartReadings& right, const PairShares& shares) {
  std::vector<PairLine> lines;
  for (int i = 0; i < kSlotCount; ++i) {
    const Slot slot = static_cast<Slot>(i);
    if (slot == Slot::Date || slot == Slot::Time || slot == Slot::Name) continue;
    const std::string a = left[slot].value_or(""), b = right[slot].value_or("");
    if (a.empty() && b.empty()) continue;
    lines.push_back({SlotName(slot), a, b, shares.slotShared[i], WorkingText(SlotSteps(left, slot)),
                     WorkingText(SlotSteps(right, slot))});
  }
  const ReadingPlaces leftPlaces = PlacesOf(left), rightPlaces = PlacesOf(right);
  AddTable(lines, {GridRows(left), GridStepRows(left), leftPlaces.grid},
           {GridRows(right), GridStepRows(right), rightPlaces.grid}, shares.grid, GridCellName);
  AddTable(lines, {LevelRows(left), LevelStepRows(left), leftPlaces.levels},
           {LevelRows(right), LevelStepRows(right), rightPlaces.levels}, shares.levels, LevelCellName);
  AddTable(lines, {PyramidRows(left), PyramidStepRows(left), leftPlaces.pyramid},
           {PyramidRows(right), PyramidStepRows(right), rightPlaces.pyramid}, shares.pyramid, PyramidCellName);
  // Stable, so both groups keep the order slots, grid, levels, pyramid: lines A, b, C, d with the
  // capitals shared become A, C, b, d.
  std::stable_partition(lines.begin(), lines.end(), [](const PairLine& l) { return l.shared; });
  return lines;
}

std::string PairText(const ChartReadings& left, const ChartReadings& right, const PairShares& shares) {
  const std::vector<PairLine> lines = PairLines(left, right, shares);
  std::string text = SharedCountText(shares) + "\n";
  for (const PairLine& l : lines) {
    text += (l.shared ? "zhodné\t" : "rozdielne\t") + l.name + '\t' + l.left + '\t' + l.right + '\n';
  }
  return text;
}

}  // namespace numchart
