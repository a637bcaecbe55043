/*
 * Works out a box for each text on the chart and finds the reading under a point. The boxes are
 * rebuilt from the readings on each query, then searched in a fixed order in which the first match
 * wins. For the three tables, boxes, texts and steps are separate tables read with the same row
 * and column, so their shapes must agree.
 */
#include "chart/reading_places.h"

#include "chart/chart_cell.h"
#include "chart/reading_names.h"
#include "sheet/working_text.h"

namespace numchart {

namespace {

// The width is the text's size times the fixed pitch, so three characters of one byte each cover
// three pitches.
std::optional<ChartBox> TextBox(int x, int y, const std::string& text) {
  if (text.empty()) return std::nullopt;
  return ChartBox{x, y, kChartPitch * static_cast<int>(text.size()), kCharHeight};
}

std::optional<ChartBox> TextBox(Point at, const std::string& text) { return TextBox(at.x, at.y, text); }

// A box where the text is not empty.
std::optional<ChartBox> BoxIf(const std::string& text, ChartBox box) {
  return text.empty() ? std::nullopt : std::optional(box);
}

// Digits run up each column, starting at the bottom left. For digit 8 the column is 7 / 3 = 2 and
// the row from the top is 2 - 7 % 3 = 1: right column, middle row. The digit must be 1 to 9.
ChartBox GridCellBox(int digit) {
  const int column = (digit - 1) / 3;
  const int rowFromTop = 2 - (digit - 1) % 3;
  return {kGridLeft + kGridCellWidth * column, kGridTop + kGridCellHeight * rowFromTop, kGridCellWidth, kGridCellHeight};
}

// Needs five rows with cells up to column 4, as the indices are fixed. Cells that are not assigned
// keep the empty optional from resize. The digits must stay in the order GridCellName uses, or a
// hit would be named after another cell.
BoxTable GridBoxes(const TextTable& t) {
  constexpr int kDigits[3][3] = {{3, 6, 9}, {2, 5, 8}, {1, 4, 7}};
  BoxTable boxes(t.size());
  for (std::size_t r = 0; r < t.size(); ++r) boxes[r].resize(t[r].size());
  boxes[0][4] = TextBox(GridRisingDiagonalAt(), t[0][4]);
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) boxes[r][c] = BoxIf(t[r][c], GridCellBox(kDigits[r - 1][c - 1]));
    boxes[r][4] = TextBox(GridRowSumAt(r - 1), t[r][4]);
  }
  // The whole square around the circle counts, not just the text inside it.
  boxes[4][0] = BoxIf(t[4][0], {kTotalCircleLeft, kTotalCircleTop, kTotalCircleDiameter, kTotalCircleDiameter});
  for (int c = 1; c <= 3; ++c) boxes[4][c] = TextBox(GridColumnSumAt(c - 1), t[4][c]);
  boxes[4][4] = TextBox(GridFallingDiagonalAt(), t[4][4]);
  return boxes;
}

BoxTable LevelBoxes(const TextTable& t) {
  BoxTable boxes(t.size());
  for (std::size_t r = 0; r < t.size(); ++r) boxes[r].resize(t[r].size());
  for (int r = 1; r <= kLevelRows; ++r) {
    for (int c = 1; c <= kLevelColumns; ++c) {
      const int x = LevelColumnX(c - 1);
      // The box spans the full cell up to column line c + 1, so kLevelColumnLines needs an entry
      // at kLevelColumns + 1.
      boxes[r][c] = BoxIf(t[r][c], {x, LevelRowTop(r - 1), kLevelColumnLines[c + 1] - x, kLevelRowHeight});
    }
  }
  return boxes;
}

// This table has no header row or column, so every cell is tried; an empty text still pushes an
// empty optional to keep the columns aligned.
BoxTable PyramidBoxes(const TextTable& t) {
  BoxTable boxes(t.size());
  for (std::size_t r = 0; r < t.size(); ++r) {
    for (std::size_t c = 0; c < t[r].size(); ++c) {
      const std::string& text = t[r][c];
      boxes[r].push_back(TextBox(PyramidTextAt(static_cast<int>(r), static_cast<int>(c), text, kChartPitch / 2), text));
    }
  }
  return boxes;
}

template <typename NameOf>
std::optional<ReadingAtPoint> FindIn(const BoxTable& boxes, const TextTable& texts, const StepsTable& steps, int x,
                                     int y, NameOf name) {
  for (std::size_t r = 0; r < boxes.size(); ++r) {
    for (std::size_t c = 0; c < boxes[r].size(); ++c) {
      // A cell without steps is passed over and the search goes on. Steps are looked up only once
      // a box holds the point.
      if (!boxes[r][c] || !boxes[r][c]->Contains(x, y) || steps[r][c].get().empty()) continue;
      return ReadingAtPoint{name(static_cast<int>(r), static_cast<int>(c)), texts[r][c], WorkingText(steps[r][c])};
    }
  }
  return std::nullopt;
}

}  // namespace

ReadingPlaces PlacesOf(const ChartReadings& readings) {
  ReadingPlaces places;
  for (int i = 0; i < kSlotCount; ++i) {
    const SlotPlace& place = PlaceOf(static_cast<Slot>(i));
    places.slotBoxes[i] = TextBox(place.x, place.y, readings.texts[i].value_or(""));
  }
  places.grid = GridBoxes(GridRows(readings));
  places.levels = LevelBoxes(LevelRows(readings));
  places.pyramid = PyramidBoxes(PyramidRows(readings));
  return places;
}

std::optional<ReadingAtPoint> ReadingAt(const ChartReadings& readings, int x, int y) {
  const ReadingPlaces places = PlacesOf(readings);
  for (int i = 0; i < kSlotCount; ++i) {
    const Slot slot = static_cast<Slot>(i);
    if (!places.slotBoxes[i] || !places.slotBoxes[i]->Contains(x, y)) continue;
    const Steps& steps = SlotSteps(readings, slot);
    // Unlike in FindIn, a slot without steps ends the search, even if a table cell also holds the
    // point.
    if (steps.empty()) return std::nullopt;
    return ReadingAtPoint{SlotName(slot), readings[slot].value_or(""), WorkingText(steps)};
  }
  if (auto hit = FindIn(places.pyramid, PyramidRows(readings), PyramidStepRows(readings), x, y, PyramidCellName)) return hit;
  if (auto hit = FindIn(places.grid, GridRows(readings), GridStepRows(readings), x, y, GridCellName)) return hit;
  return FindIn(places.levels, LevelRows(readings), LevelStepRows(readings), x, y, LevelCellName);
}

}  // namespace numchart
