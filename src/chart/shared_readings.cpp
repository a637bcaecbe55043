/*
 * Compares two charts place by place, first the slots and then the three tables, and turns the
 * result into boxes to mark. SharesOf fills the flags and both counts of one PairShares;
 * SharedBoxes reads the flags by the same indices against one chart's own places, so it needs
 * shares made from a pair that includes this chart.
 */
#include "chart/shared_readings.h"

#include <algorithm>

namespace numchart {

namespace {

// What a reading shows as its value: its text without the unreduced sum in
// parentheses that closes it ("3(12)" and "3" both show 3).
std::string_view ShownValue(std::string_view text) {
  if (!text.ends_with(')')) return text;
  // In "3(12)" the last "(" is at 1 and the text has 5 characters, so inside takes 5 - 1 - 2 = 2
  // of them, "12", and "3" is left. A text such as "(12)" stays whole, since cutting at 0 would
  // leave nothing to compare.
  const std::size_t open = text.rfind('(');
  if (open == std::string_view::npos || open == 0) return text;
  const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
  if (inside.empty() || !std::all_of(inside.begin(), inside.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return text;
  }
  return text.substr(0, open);
}

bool SameValue(std::string_view a, std::string_view b) { return ShownValue(a) == ShownValue(b); }

bool Compared(Slot slot) { return slot != Slot::Date && slot != Slot::Time && slot != Slot::Name; }

// A table's flags: a cell counts where either chart has a box for it.
std::vector<std::vector<bool>> ShareTable(const TextTable& left, const TextTable& right, const BoxTable& leftBoxes,
                                          const BoxTable& rightBoxes, PairShares& shares) {
  // The shape comes from left, and the other three tables are indexed by it unchecked, so they
  // must be at least as large.
  std::vector<std::vector<bool>> flags(left.size());
  for (std::size_t r = 0; r < left.size(); ++r) {
    flags[r].assign(left[r].size(), false);
    for (std::size_t c = 0; c < left[r].size(); ++c) {
      const bool onLeft = leftBoxes[r][c].has_value(), onRight = rightBoxes[r][c].has_value();
      if (!onLeft && !onRight) continue;
      ++shares.readings;
      if (onLeft && onRight && SameValue(left[r][c], right[r][c])) {
        flags[r][c] = true;
        ++shares.shared;
      }
    }
  }
  return flags;
}

void AddBoxes(const BoxTable& boxes, const std::vector<std::vector<bool>>& flags, std::vector<ChartBox>& out) {
  for (std::size_t r = 0; r < flags.size(); ++r) {
    for (std::size_t c = 0; c < flags[r].size(); ++c) {
      if (flags[r][c] && boxes[r][c]) out.push_back(*boxes[r][c]);
    }
  }
}

}  // namespace

PairShares SharesOf(const ChartReadings& left, const ChartReadings& right) {
  PairShares shares;
  for (int i = 0; i < kSlotCount; ++i) {
    const Slot slot = static_cast<Slot>(i);
    const auto& a = left[slot];
    const auto& b = right[slot];
    const bool onLeft = a && !a->empty(), onRight = b && !b->empty();
    // A reading on one side only still counts but cannot be shared: "3" against an empty slot adds
    // 1 to readings and 0 to shared.
    if (!Compared(slot) || (!onLeft && !onRight)) continue;
    ++shares.readings;
    if (onLeft && onRight && SameValue(*a, *b)) {
      shares.slotShared[i] = true;
      ++shares.shared;
    }
  }
  const ReadingPlaces leftPlaces = PlacesOf(left), rightPlaces = PlacesOf(right);
  // Each call also adds its cells to the counts in shares, on top of the slots counted above.
  shares.grid = ShareTable(GridRows(left), GridRows(right), leftPlaces.grid, rightPlaces.grid, shares);
  shares.levels = ShareTable(LevelRows(left), LevelRows(right), leftPlaces.levels, rightPlaces.levels, shares);
  shares.pyramid = ShareTable(PyramidRows(left), PyramidRows(right), leftPlaces.pyramid, rightPlaces.pyramid, shares);
  return shares;
}

std::vector<ChartBox> SharedBoxes(const ChartReadings& readings, const PairShares& shares) {
  const ReadingPlaces places = PlacesOf(readings);
  std::vector<ChartBox> boxes;
  for (int i = 0; i < kSlotCount; ++i) {
    if (shares.slotShared[i] && places.slotBoxes[i]) boxes.push_back(*places.slotBoxes[i]);
  }
  AddBoxes(places.grid, shares.grid, boxes);
  AddBoxes(places.levels, shares.levels, boxes);
  AddBoxes(places.pyramid, shares.pyramid, boxes);
  return boxes;
}

}  // namespace numchart
