#pragma once
// The pyramid figure filled from the birth date, and the challenges line.
#include <cstdint>
#include <string>

#include "chart/canvas.h"

namespace numchart {

// The first challenge (month against day), then the second (year against
// day), the third (year against month) and the main one (first against
// second), each after ",", up to the first of the last three that is 0.
std::string ChallengesText(std::int32_t month, std::int32_t day, std::int32_t year);

// Reads BirthDay, BirthMonth and BirthYear; draws in the current colour.
void DrawPyramid(Canvas& canvas);

}  // namespace numchart
