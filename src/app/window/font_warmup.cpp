/*
 * Hangs a one-shot event filter on the view, which lets the first paint through, then does the
 * font work from the event loop and deletes itself.
 */
#include "app/window/font_warmup.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "chart/qt/qimage_canvas.h"

namespace numchart {

namespace {

class FirstPaintWatch : public QObject {
 public:
  // As the view's child, the watch goes with it if the view is destroyed before it was painted.
  explicit FirstPaintWatch(QWidget* view) : QObject(view) { view->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued: the paint in progress reaches the screen first.
      QTimer::singleShot(0, this, [this] {
        WarmChartFont();
        deleteLater();
      });
    }
    return false;
  }
};

}  // namespace

void WarmChartFontAfterFirstPaint(QWidget* view) { new FirstPaintWatch(view); }

}  // namespace numchart
