/*
 * Draws lines on small bitmaps and judges them by their end points, their amount of ink and their
 * symmetry, then writes outside a bitmap's edges to see that nothing changes.
 */
#include "chart/raster.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace numchart {
namespace {

TEST(DrawLineTest, JoinsBothEndsWithOnePixelPerStepOfTheLongerAxis) {
  struct Case { int x0, y0, x1, y1; };
  const Case cases[] = {{0, 0, 0, 0}, {2, 3, 17, 3}, {17, 3, 2, 3}, {5, 1, 5, 20},
                        {1, 1, 20, 8}, {20, 8, 1, 1}, {19, 0, 0, 19}, {3, 19, 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1);
    MonoBitmap b(24, 24);
    DrawLine(b, c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(b.at(c.x0, c.y0), Ink::Black);
    EXPECT_EQ(b.at(c.x1, c.y1), Ink::Black);
    int inked = 0;
    for (Ink ink : b.pixels()) inked += ink == Ink::Black;
    // From (1,1) to (20,8) the axes differ by 19 and 7, so 20 pixels are expected. A line from a
    // point to itself still takes one.
    EXPECT_EQ(inked, std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0)) + 1);
  }
}

TEST(DrawLineTest, MirroredLinesAreMirrorImages) {
  MonoBitmap left(41, 41), right(41, 41);
  DrawLine(left, 20, 0, 3, 40);
  DrawLine(right, 20, 0, 37, 40);
  for (int y = 0; y < 41; ++y) {
    // Column x pairs with 40 - x: the shared start at 20 maps to itself, and the ends 3 and 37 map
    // to each other.
    for (int x = 0; x < 41; ++x) ASSERT_EQ(left.at(x, y), right.at(40 - x, y)) << x << "," << y;
  }
}

TEST(MonoBitmapTest, IgnoresWritesOutsideAndReadsThemAsClear) {
  MonoBitmap b(4, 3);
  b.set(-1, 0, Ink::Black);
  b.set(4, 0, Ink::Black);
  b.set(0, 3, Ink::Black);
  // Comparing with a fresh bitmap also catches a write at x = 4 that spilled into the next row.
  EXPECT_EQ(b, MonoBitmap(4, 3));
  EXPECT_EQ(b.at(-1, 0), Ink::Clear);
  EXPECT_EQ(b.at(0, 3), Ink::Clear);
}

}  // namespace
}  // namespace numchart
