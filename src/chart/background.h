#pragma once
// The fixed picture every chart is drawn on: labels, the header rule, the
// pyramid, the digit grid with the circle of its total, the level table and
// the yin-yang emblem, black on white, drawn once from the tables below.
#include <span>

#include "chart/chart_layout.h"
#include "chart/figure_canvas.h"
#include "chart/raster.h"

namespace numchart {

struct BackgroundLabel {
  int x, y;  // left edge of the first letter, top of the capitals
  const char* text;
};

struct BackgroundLine {
  int x0, y0, x1, y1;
};

std::span<const BackgroundLabel> BackgroundLabels();
std::span<const BackgroundLine> BackgroundLines();

// The one drawing sequence of the background, on any surface.
void DrawBackground(FigureCanvas& canvas);
// Draws the background afresh as pixels.
MonoBitmap DrawBackground();
// The background, drawn on first use and kept.
const MonoBitmap& ChartBackground();

}  // namespace numchart
