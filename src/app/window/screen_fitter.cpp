#include "app/window/screen_fitter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>

#include "app/window/screen_fit.h"
#include "app/window/window_layout.h"
#include "chart/chart_layout.h"

namespace numchart {

namespace {

// How long the window settles on its screen after its first paint: the
// frame, and the window manager's answers to the first moves, come late.
constexpr int FrameWaitTries = 100;
constexpr std::chrono::milliseconds FrameWaitTick{50};
const QPoint StoredPlace(kStoredLeft, kStoredTop);
const QSize ClientSize(kClientWidth, kClientHeight);
const QSize ChartSize(kChartWidth, kChartHeight);

}  // namespace

ScreenFitter::ScreenFitter(QWidget& window) : window_(window) {
  for (const ControlPlace& place : WindowLayout()) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(place.name.data(), qsizetype(place.name.size())),
                                               Qt::FindDirectChildrenOnly);
    if (!control) continue;
    if (place.row == WindowRow::Picture) {
      pictures_.push_back(control);
    } else {
      rowPlaces_.emplace_back(control, QPoint(place.left, place.top));
    }
  }
}

void ScreenFitter::Handled(QEvent::Type type) {
  // Placed as the window shows, and again once the window manager has framed
  // it: by its first paint the frame's size is known, though the window
  // manager need not move it.
  if (type == QEvent::Show) {
    paintedSinceShow_ = false;
    largestScale_.reset();
    settling_ = true;
  }
  if (type == QEvent::Paint && !std::exchange(paintedSinceShow_, true)) {
    QMetaObject::invokeMethod(this, [this] { FitOnceFramed(FrameWaitTries); }, Qt::QueuedConnection);
  }
  if (settling_ && !fitting_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) FitOnScreen();
}

void ScreenFitter::FitOnScreen() {
  const QScreen* screen = QGuiApplication::screenAt(StoredPlace);
  if (!screen) screen = window_.screen();
  if (!screen || !window_.isVisible()) return;
  fitting_ = true;
  const QRect available = screen->availableGeometry();
  const QRect frame = window_.frameGeometry(), client = window_.geometry();
  const QMargins known(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                       frame.bottom() - client.bottom());
  // Until Qt knows the window manager's frame, room for a usual one; a
  // frame that does not hold the window is none Qt knows yet.
  const bool framed = !known.isNull() && frame.contains(client);
  const int title = window_.style()->pixelMetric(QStyle::PM_TitleBarHeight), border = 4;
  const QMargins margins = framed ? known : QMargins(border, title + border, border, border);
  // A window once shown only ever gets smaller: a window manager may keep a
  // window at the size it was shown at and leave Qt believing it grew
  // (openbox does, now and then, when it is too large for the screen), and
  // a chart drawn for the larger size would be cut off.
  const double fit = ChartScaleToFit(ClientSize, ChartSize, margins, available.size());
  largestScale_ = largestScale_ ? std::min(*largestScale_, fit) : fit;
  SetChartScale(*largestScale_);
  const QRect outer = window_.geometry().marginsAdded(margins);
  const QPoint place = PlaceToFit(outer, available);
  if (place != outer.topLeft()) {
    if (!framed) {
      window_.windowHandle()->setPosition(place + QPoint(margins.left(), margins.top()));  // the client's place
    } else {
      window_.move(place);
    }
  }
  fitting_ = false;
}

void ScreenFitter::FitOnceFramed(int tries) {
  FitOnScreen();
  if (tries > 1) {
    QTimer::singleShot(FrameWaitTick, this, [this, tries] { FitOnceFramed(tries - 1); });
  } else {
    settling_ = false;  // from now on the window is where the user puts it
  }
}

void ScreenFitter::SetChartScale(double scale) {
  const QSize chart(qRound(ChartSize.width() * scale), qRound(ChartSize.height() * scale));
  const QSize shrink = ChartSize - chart;
  bool resized = false;
  for (QWidget* picture : pictures_) {
    if (picture->size() == chart) continue;
    picture->resize(chart);
    resized = true;
  }
  if (resized) window_.update();  // a smaller view exposes nothing new, yet shows all of the chart smaller
  // The rows stay below the chart.
  for (const auto& [control, stored] : rowPlaces_) control->move(stored.x(), stored.y() - shrink.height());
  window_.resize(ClientSize - shrink);
}

}  // namespace numchart
