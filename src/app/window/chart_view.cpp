#include "app/window/chart_view.h"

#include <QHelpEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QToolTip>

#include "chart/chart_layout.h"
#include "chart/reading_places.h"
#include "chart/readings_text.h"

namespace numchart {

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void ChartView::setChart(const ChartImage& chart) {
  chart_ = chart;
  scaled_ = QImage();
  // A screen reader hears the readings that the picture shows: the date as
  // the name, everything as the description.
  const QString text = readingsText();
  setAccessibleName(text.section(QLatin1Char('\n'), 0, 0));
  setAccessibleDescription(text);
  update();
}

QString ChartView::readingsText() const {
  const std::optional<ChartReadings>& readings = chart_.readings();
  return readings ? QString::fromStdString(ReadingsText(*readings)) : QString();
}

QString ChartView::workingAt(const QPoint& point) const {
  const std::optional<ChartReadings>& readings = chart_.readings();
  if (!readings) return {};
  const std::optional<ReadingAtPoint> hit = ReadingAt(*readings, point.x(), point.y());
  if (!hit) return {};
  QString text = QString::fromStdString(hit->name + ": " + hit->text);
  for (const std::string& step : hit->steps) text += QLatin1Char('\n') + QString::fromStdString(step);
  return text;
}

bool ChartView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  // A view drawn smaller than the chart asks at the chart's own place.
  const QPoint at(help->pos().x() * kChartWidth / width(), help->pos().y() * kChartHeight / height());
  ShowWorkingTip(*this, *event, workingAt(at));
  return true;
}

void ShowWorkingTip(QWidget& widget, QEvent& event, const QString& text) {
  if (text.isEmpty()) {
    QToolTip::hideText();
    event.ignore();
  } else {
    QToolTip::showText(static_cast<QHelpEvent&>(event).globalPos(), text, &widget);
  }
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The device painted on: the window's backing store, or the picture a
  // render() call draws the view into.
  const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
  // A window too large for its screen shows the chart smaller.
  const qreal scale = ratio * width() / kChartWidth;
  if (scale == 1.0) {
    const QImage& image = chart_.image();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, image.width(), image.height()), image);
    return;
  }
  if (scaled_.isNull() || scaled_.devicePixelRatio() != ratio || scaled_.width() != qRound(kChartWidth * scale)) {
    scaled_ = chart_.Scaled(scale);
    scaled_.setDevicePixelRatio(ratio);
  }
  painter.drawImage(QPointF(0, 0), scaled_);
}

}  // namespace numchart
