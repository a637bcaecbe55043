#pragma once
// The chart font is looked up and its glyphs cached once the window has been
// painted for the first time: off the way to the first paint, and before
// the user can click.
class QWidget;

namespace numchart {

void WarmChartFontAfterFirstPaint(QWidget* view);

}  // namespace numchart
