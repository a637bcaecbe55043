#include "chart/background.h"

#include <vector>

#include "chart/label_font.h"
#include "chart/yin_yang.h"

namespace numchart {

namespace {

// The labels, in the order they are drawn: the left column, the grid's
// caption, then the level table's headers above its frame and its row
// labels inside it.
std::vector<BackgroundLabel> MakeLabels() {
  std::vector<BackgroundLabel> labels;
  for (const ColumnLabel& l : ColumnLabels()) labels.push_back({kLabelX, l.y, l.text});
  labels.push_back({kGridLeft, kGridTop - 12, "1. mriezka"});
  for (const LevelHeader& h : kLevelHeaders) labels.push_back({h.x, kLevelHeaderY, h.text});
  for (int r = 0; r < kLevelRows; ++r) {
    labels.push_back({kLevelColumnLines[0] + kLevelLabelInsetX, LevelRowTop(r) + kLevelLabelInsetY, kLevelRowNames[r]});
  }
  return labels;
}

std::vector<BackgroundLine> MakeLines() {
  std::vector<BackgroundLine> lines = {
      {0, kHeaderRuleY, kHeaderRuleEnd, kHeaderRuleY},
      // Pyramid: outer triangle, inner triangle on the same base, and the
      // two lines that close the rhombus inside the inner one.
      {527, 2, 434, 140},
      {527, 2, 620, 140},
      {434, 140, 620, 140},
      {527, 48, 466, 140},
      {527, 48, 588, 140},
      {496, 94, 527, 140},
      {558, 94, 527, 140},
  };
  // Digit grid: 3 by 3 cells.
  for (int i = 0; i <= 3; ++i) {
    const int x = kGridLeft + kGridCellWidth * i;
    lines.push_back({x, kGridTop, x, kGridBottom});
  }
  for (int i = 0; i <= 3; ++i) {
    const int y = kGridTop + kGridCellHeight * i;
    lines.push_back({kGridLeft, y, kGridRight, y});
  }
  // Level table: its rows, then a label column and the value columns.
  const int left = kLevelColumnLines[0], right = kLevelColumnLines[kLevelColumns + 1];
  const int bottom = LevelRowTop(kLevelRows);
  for (int r = 0; r <= kLevelRows; ++r) lines.push_back({left, LevelRowTop(r), right, LevelRowTop(r)});
  for (int x : kLevelColumnLines) lines.push_back({x, kLevelTop, x, bottom});
  return lines;
}

const std::vector<BackgroundLabel>& Labels() {
  static const std::vector<BackgroundLabel> labels = MakeLabels();
  return labels;
}

const std::vector<BackgroundLine>& Lines() {
  static const std::vector<BackgroundLine> lines = MakeLines();
  return lines;
}

constexpr int kEmblemLeft = 609, kEmblemTop = 0, kEmblemDiameter = 31;

// The pixels of the label face, the lines and the circle of raster.h.
class BitmapFigures : public FigureCanvas {
 public:
  explicit BitmapFigures(MonoBitmap& bitmap) : bitmap_(bitmap) {}
  void Line(int x0, int y0, int x1, int y1) override { DrawLine(bitmap_, x0, y0, x1, y1); }
  void Circle(int left, int top, int diameter) override { DrawCircle(bitmap_, left, top, diameter); }
  void Emblem(int left, int top, int diameter) override {
    const MonoBitmap emblem = YinYangEmblem(diameter);
    for (int j = 0; j < emblem.height(); ++j) {
      for (int i = 0; i < emblem.width(); ++i) {
        if (emblem.at(i, j) != Ink::Clear) bitmap_.set(left + i, top + j, emblem.at(i, j));
      }
    }
  }
  void Label(int x, int y, std::string_view text) override { DrawLabel(bitmap_, x, y, text); }

 private:
  MonoBitmap& bitmap_;
};

}  // namespace

void DrawBackground(FigureCanvas& canvas) {
  for (const BackgroundLabel& l : Labels()) canvas.Label(l.x, l.y, l.text);
  for (const BackgroundLine& l : Lines()) canvas.Line(l.x0, l.y0, l.x1, l.y1);
  canvas.Circle(kTotalCircleLeft, kTotalCircleTop, kTotalCircleDiameter);
  canvas.Emblem(kEmblemLeft, kEmblemTop, kEmblemDiameter);
}

MonoBitmap DrawBackground() {
  MonoBitmap bitmap(kChartWidth, kChartHeight, Ink::White);
  BitmapFigures figures(bitmap);
  DrawBackground(figures);
  return bitmap;
}

std::span<const BackgroundLabel> BackgroundLabels() { return Labels(); }
std::span<const BackgroundLine> BackgroundLines() { return Lines(); }

const MonoBitmap& ChartBackground() {
  static const MonoBitmap background = DrawBackground();
  return background;
}

}  // namespace numchart
