#pragma once
// The chart canvas on a QImage: "Courier New" bold, 12 pixels high (resolved
// to Liberation Mono by fontconfig), opaque white text background.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "chart/canvas.h"

namespace numchart {

QString ToQString(std::string_view text);

// The chart font; built once per process.
const QFont& ChartFont();
// The chart font's integer measurements on the 640 by 480 picture, which
// every output keeps so that texts land in the same cells.
int ChartTextWidth(const QString& text);
int ChartAscent();
int ChartCellHeight();  // ascent plus descent
// Looks the chart font up and fills its glyph cache, so that the first
// chart does not pay for it.
void WarmChartFont();

class QImageCanvas : public Canvas {
 public:
  explicit QImageCanvas(QImage& image);
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  void SetFontColour(FontColour colour) override;

 private:
  QImage& image_;
  // One painter for all the texts of a chart, begun at the first one.
  QPainter painter_;
  const QFontMetrics metrics_;
  FontColour colour_ = FontColour::WindowText;
};

// The colour a FontColour stands for on screen and on paper.
QColor ToQColor(FontColour colour);

}  // namespace numchart
