#pragma once
// Draws the chart from its readings onto the background.
#include "chart/canvas.h"
#include "chart/chart_readings.h"

namespace numchart {

// Starts the font in clWindowText: the date, then the time in red, then
// everything else in black but the karmic sum's copies in the grid. A slot
// without a text is left empty. Reads neither the Sheet nor the clock.
void DrawChart(Canvas& canvas, const ChartReadings& readings);

}  // namespace numchart
