#pragma once
// The level table: every digit of the day, month, year and karmic sum placed
// in the level rows it belongs to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart/canvas.h"
#include "chart/chart_layout.h"
#include "sheet/working.h"

namespace numchart {

// One entry of a column: a digit, or the master number 11, and its text.
struct LevelEntry {
  int value;
  std::string text;
};

// The five columns (den, mesiac, rok, KS, medzi), each with its entries in
// the order they are placed.
struct LevelTableReadings {
  std::vector<LevelEntry> columns[kLevelColumns];
};

// Reads the columns from the Sheet; leaves the cursor inside the DateNumber
// line (at 0 without one).
LevelTableReadings ReadLevelTable();

// Whether value belongs to row (0 mentalna to 5 energicka).
bool InLevelRow(int value, int row);

// What each row shows in each column: its entries run together. With
// steps, each cell's working too: a look-up per entry placed there.
std::vector<std::vector<std::string>> LevelTableCells(const LevelTableReadings& table,
                                                      std::vector<std::vector<Steps>>* steps = nullptr);

// Entries already placed per row in the column being filled.
extern std::int32_t LevelRowCount[kLevelRows];

// Draws text in every row of value, at the next free place of that row of
// the column starting at x0. Values outside 0-9 and 11 belong to no row.
void PlaceLevelEntry(Canvas& canvas, int x0, int value, std::string_view text);

void DrawLevelTable(Canvas& canvas, const LevelTableReadings& table);

}  // namespace numchart
