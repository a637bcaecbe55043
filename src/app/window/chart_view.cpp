/*
 * Paints one chart and explains its readings to the mouse, the keyboard and a screen reader.
 * setChart fills readingBoxes_ in chart coordinates and puts current_ back to its start; the key,
 * focus and paint handlers index the list with current_, so the two must change together. Hovering
 * and the arrow keys both get their text from workingAt, after view coordinates are turned into
 * chart ones or the other way round. Gaining focus narrows the accessible texts to the current
 * reading, and losing it brings back the whole list.
 */
#include "app/window/chart_view.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <iterator>

#include "chart/chart_layout.h"
#include "chart/reading_places.h"
#include "chart/readings_text.h"

namespace numchart {

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  // Qt no longer clears the background with this attribute, so paintEvent has to cover the view
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void ChartView::setChart(const ChartImage& chart) {
  chart_ = chart;
  // paintEvent compares only ratio and width, so a scaled picture left here would keep showing the
  // previous chart.
  scaled_ = QImage();
  readingBoxes_.clear();
  current_ = 0;
  if (const std::optional<ChartReadings>& readings = chart_.readings()) {
    // Every reading with a working, in the order the readings are listed.
    const ReadingPlaces places = PlacesOf(*readings);
    // The order of insertion is the order the arrow keys follow: the slots first, then the grid,
    // the levels and the pyramid, row by row.
    std::vector<std::optional<ChartBox>> boxes(std::begin(places.slotBoxes), std::end(places.slotBoxes));
    for (const BoxTable* table : {&places.grid, &places.levels, &places.pyramid}) {
      for (const auto& row : *table) boxes.insert(boxes.end(), row.begin(), row.end());
    }
    for (const std::optional<ChartBox>& box : boxes) {
      if (!box) continue;
      const QRect rect(box->x, box->y, box->width, box->height);
      // The box's centre is the very point ShowCurrentReading asks about later, so a box kept here
      // has a text to show.
      if (ReadingAt(*readings, rect.center().x(), rect.center().y())) readingBoxes_.push_back(rect);
    }
  }
  SpeakAllReadings();
  update();
}

void ChartView::SpeakAllReadings() {
  // A screen reader hears the readings that the picture shows: the date as
  // the name, everything as the description.
  const QString text = readingsText();
  setAccessibleName(text.section(QLatin1Char('\n'), 0, 0));
  setAccessibleDescription(text);
}

void ChartView::ShowCurrentReading() {
  if (readingBoxes_.empty()) return;
  const QRect box = readingBoxes_[std::size_t(current_)];
  const QString text = workingAt(box.center());
  // Boxes are in chart units. In a view 320 wide the scale is 0.5, so a box with left 100, top 40
  // and height 20 has bottom 59 and puts the tip at 50, 32.
  const double scale = double(width()) / kChartWidth;
  const QPoint under(qRound(box.left() * scale), qRound((box.bottom() + 1) * scale) + 2);
  QToolTip::showText(mapToGlobal(under), text, this);
  setAccessibleName(text.section(QLatin1Char('\n'), 0, 0));
  setAccessibleDescription(text);
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent described(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
  update();
}

void ChartView::keyPressEvent(QKeyEvent* event) {
  const int last = int(readingBoxes_.size()) - 1;
  int next = current_;
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      next = std::min(current_ + 1, last);
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      next = std::max(current_ - 1, 0);
      break;
    case Qt::Key_Home:
      next = 0;
      break;
    case Qt::Key_End:
      next = last;
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // Without readings last is -1 and next may be -1 too; leaving before the assignment keeps
  // current_ a valid start.
  if (last < 0) return;
  current_ = next;
  ShowCurrentReading();
}

void ChartView::keyReleaseEvent(QKeyEvent* event) {
  // A key's release hides every tooltip, the Tab's that came here too: the
  // working stays shown.
  if (hasFocus() && !event->isAutoRepeat()) ShowCurrentReading();
  QWidget::keyReleaseEvent(event);
}

// current_ survives the loss of focus, so coming back resumes at the reading left.
void ChartView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  ShowCurrentReading();
}

void ChartView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  QToolTip::hideText();
  SpeakAllReadings();
  update();
}

QString ChartView::readingsText() const {
  const std::optional<ChartReadings>& readings = chart_.readings();
  return readings ? QString::fromStdString(ReadingsText(*readings)) : QString();
}

// The first line is the name and value, the steps follow one to a line; ShowCurrentReading relies
// on this when it takes the first line as the accessible name.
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
  // In a view 480 wide, x 60 is looked up at the chart's x 80.
  const auto* help = static_cast<QHelpEvent*>(event);
  // A view drawn smaller than the chart asks at the chart's own place.
  const QPoint at(help->pos().x() * kChartWidth / width(), help->pos().y() * kChartHeight / height());
  ShowWorkingTip(*this, *event, workingAt(at));
  return true;
}

// The event must be a QHelpEvent, as the cast does not check it.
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
  } else {
    // At ratio 2 and width 640 the scale is 2: the picture is drawn 1280 pixels wide, and marking
    // it with the ratio makes it cover 640 units again. It is kept until the ratio or the width
    // changes.
    if (scaled_.isNull() || scaled_.devicePixelRatio() != ratio || scaled_.width() != qRound(kChartWidth * scale)) {
      scaled_ = chart_.Scaled(scale);
      scaled_.setDevicePixelRatio(ratio);
    }
    painter.drawImage(QPointF(0, 0), scaled_);
  }
  // The reading the keyboard is on, framed.
  if (hasFocus() && !readingBoxes_.empty()) {
    const double toView = double(width()) / kChartWidth;
    // The frame runs just outside the box: at full size a box with left 100 and width 20 gets its
    // side lines at 99 and 120.
    const QRect box = readingBoxes_[std::size_t(current_)];
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(QRectF(box.left() * toView - 1, box.top() * toView - 1, box.width() * toView + 1,
                            box.height() * toView + 1));
  }
}

}  // namespace numchart
