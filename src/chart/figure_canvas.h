#pragma once
// What the chart background needs of a drawing surface: black lines one unit
// wide between unit cells, the outline of a circle, the yin-yang emblem and
// labels in the label face, all in the chart's 640 by 480 units.
#include <string_view>

namespace numchart {

class FigureCanvas {
 public:
  virtual ~FigureCanvas() = default;
  // Both end cells included.
  virtual void Line(int x0, int y0, int x1, int y1) = 0;
  // The outline of the disc inscribed in the diameter-by-diameter square at
  // (left, top).
  virtual void Circle(int left, int top, int diameter) = 0;
  virtual void Emblem(int left, int top, int diameter) = 0;
  // The left edge of the first letter at x, the top of the capitals at y.
  virtual void Label(int x, int y, std::string_view text) = 0;
};

}  // namespace numchart
