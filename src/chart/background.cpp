#include "chart/background.h"

#include "chart/label_font.h"
#include "chart/yin_yang.h"

namespace numchart {

namespace {

constexpr BackgroundLabel kLabels[] = {
    {31, 5, "Zadany datum:"},
    // Left column: a 16-pixel rhythm level with the value slots.
    {31, 35, "Osobnostne cislo:"},
    {31, 51, "Karmicky sucet:"},
    {31, 67, "Karma:"},
    {31, 83, "Vonkajsi tarot:"},
    {31, 99, "Tarot duse:"},
    {31, 115, "Saturnov kriz:"},
    {31, 131, "Den narodenia:"},
    {31, 147, "Zvieratnik:"},
    {31, 163, "Nemenny zivel:"},
    {31, 179, "Cinsky zvieratnik:"},
    {31, 195, "Nemenny zivel:"},
    {31, 211, "Vas strom:"},
    {31, 227, "Detstvo:"},
    {31, 243, "Dospievanie:"},
    {31, 259, "Rozkvet:"},
    {31, 275, "Rok premeny:"},
    {31, 291, "Devatrocne zivotne cykly"},
    {31, 371, "Rocna vibracia:"},
    {31, 387, "Tarot rastu:"},
    {31, 404, "Uskalia:"},
    {465, 171, "1. mriezka"},
    // Level table: column headers above the frame, row labels inside it.
    {287, 303, "Uroven"},
    {375, 303, "den"},
    {407, 303, "mesiac"},
    {464, 303, "rok"},
    {535, 303, "KS"},
    {567, 303, "medzi"},
    {287, 323, "mentalna"},
    {287, 343, "duchovna"},
    {287, 363, "citliva"},
    {287, 383, "vodcovska"},
    {287, 403, "fyzicka"},
    {287, 423, "energicka"},
};

constexpr BackgroundLine kLines[] = {
    // Header rule.
    {0, 23, 403, 23},
    // Pyramid: outer triangle, inner triangle on the same base, and the
    // two lines that close the rhombus inside the inner one.
    {527, 2, 434, 140},
    {527, 2, 620, 140},
    {434, 140, 620, 140},
    {527, 48, 466, 140},
    {527, 48, 588, 140},
    {496, 94, 527, 140},
    {558, 94, 527, 140},
    // Digit grid: 3 by 3 cells of 40 by 32.
    {465, 183, 465, 279},
    {505, 183, 505, 279},
    {545, 183, 545, 279},
    {585, 183, 585, 279},
    {465, 183, 585, 183},
    {465, 215, 585, 215},
    {465, 247, 585, 247},
    {465, 279, 585, 279},
    // Level table: six rows of 20, a label column and five value columns.
    {279, 317, 607, 317},
    {279, 337, 607, 337},
    {279, 357, 607, 357},
    {279, 377, 607, 377},
    {279, 397, 607, 397},
    {279, 417, 607, 417},
    {279, 437, 607, 437},
    {279, 317, 279, 437},
    {367, 317, 367, 437},
    {407, 317, 407, 437},
    {455, 317, 455, 437},
    {527, 317, 527, 437},
    {567, 317, 567, 437},
    {607, 317, 607, 437},
};

constexpr int kTotalCircleLeft = 432, kTotalCircleTop = 274, kTotalCircleDiameter = 27;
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
  for (const BackgroundLabel& l : kLabels) canvas.Label(l.x, l.y, l.text);
  for (const BackgroundLine& l : kLines) canvas.Line(l.x0, l.y0, l.x1, l.y1);
  canvas.Circle(kTotalCircleLeft, kTotalCircleTop, kTotalCircleDiameter);
  canvas.Emblem(kEmblemLeft, kEmblemTop, kEmblemDiameter);
}

MonoBitmap DrawBackground() {
  MonoBitmap bitmap(kChartWidth, kChartHeight, Ink::White);
  BitmapFigures figures(bitmap);
  DrawBackground(figures);
  return bitmap;
}

std::span<const BackgroundLabel> BackgroundLabels() { return kLabels; }
std::span<const BackgroundLine> BackgroundLines() { return kLines; }

const MonoBitmap& ChartBackground() {
  static const MonoBitmap background = DrawBackground();
  return background;
}

}  // namespace numchart
