#pragma once
// The chart as SVG elements in its 640 by 480 units, without any toolkit.
// Texts and labels are text elements in the embedded face, widened or
// narrowed to their pitch so that they fill the same cells as on the picture
// (a text on its opaque white cell); lines, the circle and the emblem are
// shapes.
#include <string>
#include <string_view>

#include "chart/canvas.h"
#include "chart/figure_canvas.h"
#include "chart/svg_font.h"

namespace numchart {

class SvgCanvas : public Canvas, public FigureCanvas {
 public:
  explicit SvgCanvas(const SvgFont& font);

  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  void SetFontColour(FontColour colour) override { colour_ = colour; }

  void Line(int x0, int y0, int x1, int y1) override;
  void Circle(int left, int top, int diameter) override;
  void Emblem(int left, int top, int diameter) override;
  void Label(int x, int y, std::string_view text) override;

  // The elements drawn so far, in order; the canvas then starts empty.
  std::string TakeElements();

 private:
  // Consecutive elements of one kind share a group that holds their style.
  enum class Group { None, Labels, Figures, Texts };
  void Enter(Group group);
  void AppendText(double x, double y, double xScale, std::string_view text, const char* fill);

  const SvgFont& font_;
  const std::string families_;
  std::string out_;
  Group group_ = Group::None;
  FontColour colour_ = FontColour::WindowText;
};

}  // namespace numchart
