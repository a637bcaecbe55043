#pragma once
// The level table: every digit of the day, month, year and karmic sum placed
// in the level rows it belongs to.
#include <cstdint>
#include <string_view>

#include "chart/canvas.h"

namespace numchart {

inline constexpr int kLevelRows = 6;
// Entries already placed per row in the column being filled.
extern std::int32_t LevelRowCount[kLevelRows];

// Draws text in every row of value, at the next free place of that row of
// the column starting at x0. Values outside 0-9 and 11 belong to no row.
void PlaceLevelEntry(Canvas& canvas, int x0, int value, std::string_view text);

// Fills den, mesiac, rok, KS and medzi from the Sheet; leaves the cursor
// inside the "!" line.
void DrawLevelTable(Canvas& canvas);

}  // namespace numchart
