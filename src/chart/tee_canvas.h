#pragma once
// Sends every drawing call to two canvases; the first one answers TextWidth.
#include "chart/canvas.h"

namespace numchart {

class TeeCanvas : public Canvas {
 public:
  TeeCanvas(Canvas& primary, Canvas& secondary) : a_(primary), b_(secondary) {}
  void TextOut(int x, int y, std::string_view text) override {
    a_.TextOut(x, y, text);
    b_.TextOut(x, y, text);
  }
  int TextWidth(std::string_view text) override { return a_.TextWidth(text); }
  void SetFontColour(FontColour colour) override {
    a_.SetFontColour(colour);
    b_.SetFontColour(colour);
  }

 private:
  Canvas& a_;
  Canvas& b_;
};

}  // namespace numchart
