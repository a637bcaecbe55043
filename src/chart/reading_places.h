#pragma once
// Where each reading lies on the 640 by 480 chart: the box a pointer must be
// in to mean that reading. The module's places and the window's tooltip both
// ask here, so a hit always lands on what the chart drew there.
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_readings.h"

namespace numchart {

struct ChartBox {
  int x, y, width, height;
  bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// Nothing where the reading's text is empty, and for the tables' headers and
// level names. The tables have the rows and cells of GridRows, LevelRows and
// PyramidRows.
using BoxTable = std::vector<std::vector<std::optional<ChartBox>>>;
struct ReadingPlaces {
  std::optional<ChartBox> slotBoxes[kSlotCount];
  BoxTable grid, levels, pyramid;
};

ReadingPlaces PlacesOf(const ChartReadings& readings);

// The reading whose box holds the point: its name as the working names it,
// its text and its steps; nothing off every reading or where it has no
// working.
struct ReadingAtPoint {
  std::string name;
  std::string text;
  std::vector<std::string> steps;  // as every surface writes them
};
std::optional<ReadingAtPoint> ReadingAt(const ChartReadings& readings, int x, int y);

}  // namespace numchart
