#pragma once
// A canvas that only records what is drawn, in order. Its font is the chart
// font's fixed pitch: every character is kChartPitch pixels wide.
#include <span>
#include <string>
#include <vector>

#include "chart/canvas.h"
#include "chart/chart_cell.h"

namespace numchart {

struct DrawnText {
  int x, y;
  FontColour colour;
  std::string text;
  bool operator==(const DrawnText&) const = default;
};

// One line per text: x TAB y TAB colour TAB text LF.
std::string DrawsToTsv(std::span<const DrawnText> draws);

class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(int charWidth = kChartPitch) : charWidth_(charWidth) {}
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  void SetFontColour(FontColour colour) override { colour_ = colour; }

  const std::vector<DrawnText>& Draws() const { return draws_; }

 private:
  int charWidth_;
  FontColour colour_ = FontColour::WindowText;
  std::vector<DrawnText> draws_;
};

// Draws a recorded list again, colours included, on another canvas: the
// chart drawn once can then be put on any surface.
void ReplayDraws(std::span<const DrawnText> draws, Canvas& canvas);

}  // namespace numchart
