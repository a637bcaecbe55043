#pragma once
// The pyramid figure filled from the birth date, and the challenges line.
#include <cstdint>
#include <string>
#include <string_view>

#include "chart/canvas.h"
#include "chart/chart_layout.h"
#include "sheet/working.h"

namespace numchart {

struct PyramidReadings {
  // The base, from the left corner: month, day and year sum, each reduced
  // with its source in parentheses when above 9.
  std::string monthBase, dayBase, yearBase;
  // Over the rhombus's left and right corners, the inner apex, the outer apex.
  std::string leftPinnacle, rightPinnacle, middlePinnacle, apex;
};

// The working of each figure of the pyramid, under the same names.
struct PyramidSteps {
  Steps monthBase, dayBase, yearBase;
  Steps leftPinnacle, rightPinnacle, middlePinnacle, apex;
};

// Records each figure's working in steps when given.
PyramidReadings ReadPyramid(std::int32_t day, std::int32_t month, std::int32_t year, PyramidSteps* steps = nullptr);

// The first challenge (month against day), then the second (year against
// day), the third (year against month) and the main one (first against
// second), each after ",", up to the first of the last three that is 0.
std::string ChallengesText(std::int32_t month, std::int32_t day, std::int32_t year, Steps* steps = nullptr);

// Where the text of a figure starts, by its row and cell as PyramidRows has
// them: the base texts centred on their corners by half the character width.
Point PyramidTextAt(int row, int column, std::string_view text, int halfWidth);

// Draws in the current colour; the base texts centred by the canvas's
// character width.
void DrawPyramid(Canvas& canvas, const PyramidReadings& pyramid);

}  // namespace numchart
