#include "chart/qt/scalable_canvas.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>

#include "chart/background.h"
#include "chart/label_font.h"
#include "chart/qt/qimage_canvas.h"
#include "chart/yin_yang.h"

namespace numchart {

namespace {

QFont Unhinted(QFont font) {
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferMatch);
  return font;
}

// The label face is drawn from 100 pixels, shrunk so that its capitals are
// kLabelCapHeight high: pixel sizes are whole numbers.
constexpr int kLabelDrawnSize = 100;

QFont MakeLabelFont() {
  QFont font = Unhinted(ChartFont());
  font.setPixelSize(kLabelDrawnSize);
  return font;
}

qreal LabelShrink() {
  static const qreal shrink = kLabelCapHeight / QFontMetricsF(ScalableLabelFont()).capHeight();
  return shrink;
}

// How much a face is widened or narrowed so that its characters stand
// pitch units apart.
qreal PitchScale(const QFont& font, qreal pitch) { return pitch / QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')); }

// Draws text with its base line's left end at origin, scaled.
void DrawScaledText(QPainter& painter, QPointF origin, qreal xScale, qreal yScale, const QString& text) {
  painter.save();
  painter.translate(origin);
  painter.scale(xScale, yScale);
  painter.drawText(QPointF(0, 0), text);
  painter.restore();
}

// Unit cells: a cell (x, y) covers x to x + 1, so figures run through the
// cells' centres.
QPointF Centre(int x, int y) { return QPointF(x + 0.5, y + 0.5); }

QPen OneUnitPen(const QColor& colour) {
  QPen pen(colour, 1.0);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

// The black half of the emblem: the lower half of the disc, bulging up on
// the left and cut in on the right along two half circles.
QPainterPath BlackHalf(QPointF centre, qreal r) {
  const qreal half = r / 2;
  QPainterPath path(QPointF(centre.x() - r, centre.y()));
  path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 180, 180);
  path.arcTo(QRectF(centre.x(), centre.y() - half, r, r), 0, -180);
  path.arcTo(QRectF(centre.x() - r, centre.y() - half, r, r), 0, 180);
  path.closeSubpath();
  return path;
}

}  // namespace

const QFont& ScalableChartFont() {
  static const QFont font = Unhinted(ChartFont());
  return font;
}

const QFont& ScalableLabelFont() {
  static const QFont font = MakeLabelFont();
  return font;
}

ScalableCanvas::ScalableCanvas(QPainter& painter, const QRectF& target) : painter_(painter) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.translate(target.topLeft());
  painter_.scale(target.width() / kChartWidth, target.height() / kChartHeight);
}

ScalableCanvas::~ScalableCanvas() { painter_.restore(); }

void ScalableCanvas::TextOut(int x, int y, std::string_view text) {
  const QString s = ToQString(text);
  // The cell and the base line of the 640 by 480 picture, and the face
  // narrowed to its pitch, so that every text fills the same cell.
  const int width = ChartTextWidth(s);
  painter_.fillRect(QRectF(x, y, width, ChartCellHeight()), Qt::white);
  painter_.setPen(ToQColor(colour_));
  painter_.setFont(ScalableChartFont());
  static const qreal xScale = PitchScale(ScalableChartFont(), ChartTextWidth(QStringLiteral("0")));
  DrawScaledText(painter_, QPointF(x, y + ChartAscent()), xScale, 1.0, s);
}

int ScalableCanvas::TextWidth(std::string_view text) { return ChartTextWidth(ToQString(text)); }

void ScalableCanvas::SetFontColour(FontColour colour) { colour_ = colour; }

void ScalableCanvas::Line(int x0, int y0, int x1, int y1) {
  painter_.setPen(OneUnitPen(Qt::black));
  painter_.drawLine(Centre(x0, y0), Centre(x1, y1));
}

void ScalableCanvas::Circle(int left, int top, int diameter) {
  painter_.setPen(OneUnitPen(Qt::black));
  painter_.setBrush(Qt::NoBrush);
  const qreal r = diameter / 2.0;
  painter_.drawEllipse(QPointF(left + r, top + r), r - 0.5, r - 0.5);
}

void ScalableCanvas::Emblem(int left, int top, int diameter) {
  const qreal r = diameter / 2.0;
  const QPointF centre(left + r, top + r);
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(Qt::white);
  painter_.drawEllipse(centre, r, r);
  painter_.setBrush(Qt::black);
  painter_.drawPath(BlackHalf(centre, r));
  const VectorDots dots = VectorEmblemDots(diameter);
  painter_.setBrush(Qt::white);
  painter_.drawEllipse(centre - QPointF(dots.offset, 0), dots.radius, dots.radius);
  painter_.setBrush(Qt::black);
  painter_.drawEllipse(centre + QPointF(dots.offset, 0), dots.radius, dots.radius);
  painter_.setBrush(Qt::NoBrush);
  painter_.setPen(OneUnitPen(Qt::black));
  painter_.drawEllipse(centre, r - 0.5, r - 0.5);
}

void ScalableCanvas::Label(int x, int y, std::string_view text) {
  if (text.empty()) return;
  const QString s = ToQString(text);
  const QFont& font = ScalableLabelFont();
  const qreal shrink = LabelShrink();
  static const qreal xScale = PitchScale(font, kLabelPitch / shrink) * shrink;
  // The first letter's ink starts at x; capitals stand on the base line
  // kLabelCapHeight below y.
  const qreal bearing = QFontMetricsF(font).leftBearing(s.front()) * xScale;
  painter_.setPen(Qt::black);
  painter_.setFont(font);
  DrawScaledText(painter_, QPointF(x - bearing, y + kLabelCapHeight), xScale, shrink, s);
}

}  // namespace numchart
