/*
 * Keeps each drawn text with its position and the colour in force at that moment, and writes such
 * a list out as lines or draws it again in the same order.
 */
#include "chart/recording_canvas.h"

namespace numchart {

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  draws_.push_back({x, y, colour_, std::string(text)});
}

int RecordingCanvas::TextWidth(std::string_view text) { return charWidth_ * static_cast<int>(text.size()); }

std::string DrawsToTsv(std::span<const DrawnText> draws) {
  std::string out;
  for (const auto& d : draws) {
    out += std::to_string(d.x) + '\t' + std::to_string(d.y) + '\t' + FontColourName(d.colour) + '\t' + d.text + '\n';
  }
  return out;
}

void ReplayDraws(std::span<const DrawnText> draws, Canvas& canvas) {
  for (const DrawnText& d : draws) {
    // Each text sets its own colour first, so the canvas ends with the last one's.
    canvas.SetFontColour(d.colour);
    canvas.TextOut(d.x, d.y, d.text);
  }
}

}  // namespace numchart
