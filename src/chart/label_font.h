#pragma once
// The bold fixed-pitch face of the background's labels: 8 pixels per
// character, capitals 7 pixels high, two rows below the base line for
// descenders. It holds only the characters the labels use.
#include <string_view>

#include "chart/raster.h"

namespace numchart {

constexpr int kLabelPitch = 8;
constexpr int kLabelCapHeight = 7;
constexpr int kLabelCellHeight = 9;

// Whether the face has a glyph for c (the blank counts as one).
bool HasLabelGlyph(char c);

// Draws text in black so that the left edge of its first letter is at x and
// the top of its capitals (and ascenders) at y. Characters without a glyph
// are left blank.
void DrawLabel(MonoBitmap& bitmap, int x, int y, std::string_view text);

}  // namespace numchart
