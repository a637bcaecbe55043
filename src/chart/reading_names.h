#pragma once
// What every surface calls each reading of the chart: the shell's --explain,
// the window's tooltip, the readings JSON and, through it, the page. One
// table here, nowhere else.
#include <string>
#include <vector>

#include "chart/chart_layout.h"

namespace numchart {

// A slot by its label without the colon, where the label names it alone.
std::string SlotName(Slot slot);

// A table cell by its row and column as GridRows, LevelRows and PyramidRows
// have them; "" for a header cell and a level's name.
std::string GridCellName(int row, int column);
std::string LevelCellName(int row, int column);
std::string PyramidCellName(int row, int column);

// The rows of the grid and of the pyramid, as their tables head them.
std::vector<std::string> GridRowNames();
std::vector<std::string> PyramidRowNames();

}  // namespace numchart
