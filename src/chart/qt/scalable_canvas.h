#pragma once
// The chart as vectors on any QPaintDevice (a printer, a PDF or SVG writer,
// a picture of any size): the chart's 640 by 480 units mapped onto a target
// rectangle, x and y scaled each on its own. Texts are real text in the
// chart font, in the same cells as on the 640 by 480 picture; the
// background's lines, circle and emblem are paths.
#include <QFont>
#include <QPainter>
#include <QRectF>

#include "chart/canvas.h"
#include "chart/figure_canvas.h"

namespace numchart {

class ScalableCanvas : public Canvas, public FigureCanvas {
 public:
  // The painter is active on its device; target is in its coordinates. The
  // painter's state is restored when the canvas goes.
  ScalableCanvas(QPainter& painter, const QRectF& target);
  ~ScalableCanvas() override;
  ScalableCanvas(const ScalableCanvas&) = delete;
  ScalableCanvas& operator=(const ScalableCanvas&) = delete;

  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  void SetFontColour(FontColour colour) override;

  void Line(int x0, int y0, int x1, int y1) override;
  void Circle(int left, int top, int diameter) override;
  void Emblem(int left, int top, int diameter) override;
  void Label(int x, int y, std::string_view text) override;

 private:
  QPainter& painter_;
  FontColour colour_ = FontColour::WindowText;
};

// The chart font without hinting, for drawing at any scale; and the vector
// face of the background's labels, made from the same family.
const QFont& ScalableChartFont();
const QFont& ScalableLabelFont();

}  // namespace numchart
