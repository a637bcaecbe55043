/*
 * Stores pixels row by row in one array and draws lines and circle outlines into it. Both drawing
 * functions write through set, which drops pixels outside the picture, so a shape may overhang the
 * edges.
 */
#include "chart/raster.h"

#include <cstdlib>

namespace numchart {

MonoBitmap::MonoBitmap(int width, int height, Ink fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Ink MonoBitmap::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Ink::Clear;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void MonoBitmap::set(int x, int y, Ink ink) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = ink;
}

void DrawLine(MonoBitmap& bitmap, int x0, int y0, int x1, int y1, Ink ink) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    bitmap.set(x0, y0, ink);
    if (x0 == x1 && y0 == y1) return;
    // Both tests use the error from before the step, so one pass can move in x and y together: (0,
    // 0) to (2, 1) sets (0, 0), (1, 1), (2, 1).
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

bool InDisc(int i, int j, int diameter) {
  // Doubled coordinates keep the centre of an even diameter on the grid.
  const long r2 = diameter - 1;
  // For diameter 4 the limit is 15: corner (0, 0) gives 18 and is out, (1, 0) gives 10 and is in.
  const long u = 2L * i - r2, v = 2L * j - r2;
  return u * u + v * v <= r2 * r2 + 2 * r2;
}

void DrawCircle(MonoBitmap& bitmap, int left, int top, int diameter, Ink ink) {
  for (int j = 0; j < diameter; ++j) {
    for (int i = 0; i < diameter; ++i) {
      if (!InDisc(i, j, diameter)) continue;
      const bool edge = !InDisc(i - 1, j, diameter) || !InDisc(i + 1, j, diameter) ||
                        !InDisc(i, j - 1, diameter) || !InDisc(i, j + 1, diameter);
      if (edge) bitmap.set(left + i, top + j, ink);
    }
  }
}

}  // namespace numchart
