// Placeholder until the renderer lands.
#include "chart/draw_chart.h"
namespace numchart {
void DrawChart(Canvas&, const ChartClock&) {}
}  // namespace numchart
