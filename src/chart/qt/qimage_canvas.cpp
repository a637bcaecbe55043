#include "chart/qt/qimage_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <array>

#include "chart/chart_cell.h"

namespace numchart {

namespace {

QFont MakeChartFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setBold(true);
  font.setPixelSize(kChartFontSize);
  // Full hinting and no kerning keep every advance on whole pixels, which
  // the fixed-pitch layout of the level table and the pyramid relies on.
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::PreferMatch));
  font.setKerning(false);
  return font;
}

}  // namespace

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QFont& ChartFont() {
  static const QFont font = MakeChartFont();
  return font;
}

void WarmChartFont() {
  QString ascii;
  for (char c = ' '; c <= '~'; ++c) ascii += QLatin1Char(c);
  QImage scratch(8 * static_cast<int>(ascii.size()), 16, QImage::Format_RGB32);
  scratch.fill(Qt::white);
  QPainter painter(&scratch);
  painter.setFont(ChartFont());
  for (FontColour colour : {FontColour::WindowText, FontColour::Red, FontColour::Black}) {
    painter.setPen(ToQColor(colour));
    painter.drawText(0, QFontMetrics(ChartFont()).ascent(), ascii);
  }
}

QColor ToQColor(FontColour colour) {
  switch (colour) {
    case FontColour::WindowText: return QColor(0, 0, 0);  // the window text colour is fixed to black
    case FontColour::Red: return QColor(255, 0, 0);
    case FontColour::Black: return QColor(0, 0, 0);
  }
  return QColor(0, 0, 0);
}

int ChartTextWidth(const QString& s) {
  // Fixed pitch and no kerning: a text of printable ASCII is as wide as its
  // characters put together, without shaping the whole text. Their advances
  // are looked up once per process.
  static const std::array<int, 128> ascii = [] {
    const QFontMetrics metrics(ChartFont());
    std::array<int, 128> a{};
    for (char16_t c = ' '; c < 127; ++c) a[c] = metrics.horizontalAdvance(QChar(c));
    return a;
  }();
  int width = 0;
  for (QChar c : s) {
    if (c.unicode() < ' ' || c.unicode() >= 127) return QFontMetrics(ChartFont()).horizontalAdvance(s);
    width += ascii[c.unicode()];
  }
  return width;
}

int ChartAscent() { return QFontMetrics(ChartFont()).ascent(); }

int ChartCellHeight() {
  const QFontMetrics metrics(ChartFont());
  return metrics.ascent() + metrics.descent();
}

QImageCanvas::QImageCanvas(QImage& image) : image_(image), metrics_(ChartFont()) {}

void QImageCanvas::TextOut(int x, int y, std::string_view text) {
  const QString s = ToQString(text);
  if (!painter_.isActive()) {
    painter_.begin(&image_);
    painter_.setFont(ChartFont());
  }
  // The opaque cell: the text's advance wide, ascent plus descent high.
  painter_.fillRect(QRect(x, y, ChartTextWidth(s), metrics_.ascent() + metrics_.descent()), Qt::white);
  painter_.setPen(ToQColor(colour_));
  painter_.drawText(x, y + metrics_.ascent(), s);
}

int QImageCanvas::TextWidth(std::string_view text) { return ChartTextWidth(ToQString(text)); }

void QImageCanvas::SetFontColour(FontColour colour) { colour_ = colour; }

}  // namespace numchart
