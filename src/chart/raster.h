#pragma once
// A small one-byte-per-pixel picture and the few drawing operations the
// chart background needs. No toolkit: the picture is built the same way
// wherever it is shown.
#include <cstdint>
#include <vector>

namespace numchart {

enum class Ink : std::uint8_t { White = 0, Black = 1, Clear = 2 };

class MonoBitmap {
 public:
  MonoBitmap(int width, int height, Ink fill = Ink::White);
  int width() const { return width_; }
  int height() const { return height_; }
  // Pixels outside the picture read as Clear and are never written.
  Ink at(int x, int y) const;
  void set(int x, int y, Ink ink);
  const std::vector<Ink>& pixels() const { return pixels_; }
  bool operator==(const MonoBitmap&) const = default;

 private:
  int width_, height_;
  std::vector<Ink> pixels_;
};

// Bresenham line including both end points.
void DrawLine(MonoBitmap& bitmap, int x0, int y0, int x1, int y1, Ink ink = Ink::Black);

// Whether pixel (i, j) of a diameter-by-diameter square lies in the disc
// inscribed in it (pixel centres within radius + 1/2 of the centre, squared
// and rounded the way a midpoint circle rounds).
bool InDisc(int i, int j, int diameter);

// One-pixel outline of that disc, with its top-left corner at (left, top):
// the disc's pixels that have a 4-neighbour outside it.
void DrawCircle(MonoBitmap& bitmap, int left, int top, int diameter, Ink ink = Ink::Black);

}  // namespace numchart
