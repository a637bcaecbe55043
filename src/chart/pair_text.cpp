#include "chart/pair_text.h"

#include <algorithm>

#include "chart/pair_svg.h"
#include "chart/reading_names.h"

namespace numchart {

namespace {

struct PairLine {
  std::string name, left, right;
  bool shared;
};

void AddTable(std::vector<PairLine>& lines, const TextTable& left, const TextTable& right,
              const std::vector<std::vector<bool>>& shared, const BoxTable& leftBoxes, const BoxTable& rightBoxes,
              std::string (*name)(int, int)) {
  for (std::size_t r = 0; r < left.size(); ++r) {
    for (std::size_t c = 0; c < left[r].size(); ++c) {
      if (!leftBoxes[r][c] && !rightBoxes[r][c]) continue;
      lines.push_back({name(static_cast<int>(r), static_cast<int>(c)), left[r][c], right[r][c], shared[r][c]});
    }
  }
}

}  // namespace

std::string PairText(const ChartReadings& left, const ChartReadings& right, const PairShares& shares) {
  std::vector<PairLine> lines;
  for (int i = 0; i < kSlotCount; ++i) {
    const Slot slot = static_cast<Slot>(i);
    if (slot == Slot::Date || slot == Slot::Time || slot == Slot::Name) continue;
    const std::string a = left[slot].value_or(""), b = right[slot].value_or("");
    if (a.empty() && b.empty()) continue;
    lines.push_back({SlotName(slot), a, b, shares.slotShared[i]});
  }
  const ReadingPlaces leftPlaces = PlacesOf(left), rightPlaces = PlacesOf(right);
  AddTable(lines, GridRows(left), GridRows(right), shares.grid, leftPlaces.grid, rightPlaces.grid, GridCellName);
  AddTable(lines, LevelRows(left), LevelRows(right), shares.levels, leftPlaces.levels, rightPlaces.levels,
           LevelCellName);
  AddTable(lines, PyramidRows(left), PyramidRows(right), shares.pyramid, leftPlaces.pyramid, rightPlaces.pyramid,
           PyramidCellName);
  std::stable_partition(lines.begin(), lines.end(), [](const PairLine& l) { return l.shared; });
  std::string text = SharedCountText(shares) + "\n";
  for (const PairLine& l : lines) {
    text += (l.shared ? "zhodné\t" : "rozdielne\t") + l.name + '\t' + l.left + '\t' + l.right + '\n';
  }
  return text;
}

}  // namespace numchart
