#include "app/window/chart_view.h"

#include <QPainter>

namespace numchart {

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void ChartView::setImage(const QImage& image) {
  image_ = image;
  update();
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, image_.width(), image_.height()), image_);
}

}  // namespace numchart
