#include "chart/yin_yang.h"

#include <algorithm>
#include <cmath>

namespace numchart {

VectorDots VectorEmblemDots(int diameter) {
  const double c = (diameter - 1) / 2.0;
  return {std::round(c * kYinYangDotOffset), std::max(1.0, c * kYinYangDotRadius) + 0.5};
}

MonoBitmap YinYangEmblem(int diameter) {
  MonoBitmap emblem(diameter, diameter, Ink::Clear);
  const double c = (diameter - 1) / 2.0;  // centre and radius
  const double half = c / 2.0;            // radius of the S-curve's two arcs
  // At 31 pixels the dots sit 7 pixels either side of the centre and are
  // plus-shaped, 3 pixels across.
  const double dotOffset = std::round(c * kYinYangDotOffset);
  const double dotRadius = std::max(1.0, c * kYinYangDotRadius);
  auto within = [](double dx, double dy, double r) { return dx * dx + dy * dy <= r * r + 1e-9; };

  for (int j = 0; j < diameter; ++j) {
    for (int i = 0; i < diameter; ++i) {
      if (!InDisc(i, j, diameter)) continue;
      const double dx = i - c, dy = j - c;
      // Lower half plus the left arc's bulge, minus the right arc's bulge.
      const bool inLeftArc = within(dx + half, dy, half);
      const bool inRightArc = within(dx - half, dy, half);
      bool black = inLeftArc || (dy > 0 && !inRightArc);
      if (within(dx + dotOffset, dy, dotRadius)) black = false;
      if (within(dx - dotOffset, dy, dotRadius)) black = true;
      emblem.set(i, j, black ? Ink::Black : Ink::White);
    }
  }
  DrawCircle(emblem, 0, 0, diameter);
  return emblem;
}

}  // namespace numchart
