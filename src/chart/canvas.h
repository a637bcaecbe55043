#pragma once
// What the renderer needs of a drawing surface: text placed by the top-left
// corner of its character cell, on an opaque white background, in one
// fixed-pitch font whose colour can change.
#include <string_view>

namespace numchart {

enum class FontColour { WindowText, Red, Black };

const char* FontColourName(FontColour colour);  // "clWindowText", "clRed", "clBlack"

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual int TextWidth(std::string_view text) = 0;
  virtual void SetFontColour(FontColour colour) = 0;
};

}  // namespace numchart
