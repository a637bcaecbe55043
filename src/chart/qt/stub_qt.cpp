// Placeholder until the Qt canvas lands.
#include "chart/qt/background_image.h"
#include "chart/qt/chart_image.h"
#include "chart/qt/qimage_canvas.h"
namespace numchart {
const QFont& ChartFont() { static QFont f("Courier New"); return f; }
void WarmChartFont() {}
QImageCanvas::QImageCanvas(QImage& image) : image_(image) {}
void QImageCanvas::TextOut(int, int, std::string_view) {}
// Seven for each byte, not each character: "00:00:00" gives 56, and a letter of two UTF-8 bytes
// counts 14.
int QImageCanvas::TextWidth(std::string_view t) { return 7 * int(t.size()); }
void QImageCanvas::SetFontColour(FontColour c) { colour_ = c; }
QColor ToQColor(FontColour) { return Qt::black; }
const QImage& BackgroundImage() { static QImage i(640, 480, QImage::Format_RGB32); return i; }
ChartImage::ChartImage() { Reset(); }
// A deep copy, so painting into image_ leaves the one static background unchanged for the next
// Reset or another ChartImage.
void ChartImage::Reset() { image_ = BackgroundImage().copy(); }
void ChartImage::Draw(const ChartClock& clock) { QImageCanvas c(image_); DrawChart(c, clock); }
ChartClock LocalClockNow() { return {"00:00:00", 2026}; }
}  // namespace numchart
