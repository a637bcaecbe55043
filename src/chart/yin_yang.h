#pragma once
// The yin-yang emblem of the chart's top right corner, drawable at any size
// (the program icon is made from it).
#include "chart/raster.h"

namespace numchart {

// The dots' centres stand this share of the radius either side of the centre;
// their radius is the other share, and never less than one pixel.
constexpr double kYinYangDotOffset = 7.0 / 15.0;
constexpr double kYinYangDotRadius = 1.0 / 15.0;

// The dots of the emblem drawn as vectors: their centres offset either side
// of the emblem's centre, and a radius half a cell larger than the pixel
// dots', so that they cover the same cells.
struct VectorDots {
  double offset, radius;
};
VectorDots VectorEmblemDots(int diameter);

// The emblem in a diameter-by-diameter square: black outline, black half at
// lower left, white half at upper right, a dot of the other colour in each
// half; pixels outside the circle are Ink::Clear. At 31 pixels it is exactly
// the emblem of the background.
MonoBitmap YinYangEmblem(int diameter = 31);

}  // namespace numchart
