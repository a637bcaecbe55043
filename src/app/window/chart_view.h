#pragma once
// Shows a chart at its size of 640 by 480. At a device pixel ratio of 1 it
// is the chart picture itself, pixel for pixel; on a scaled screen the chart
// is drawn again as vectors at the screen's ratio, so that it stays sharp.
#include <QImage>
#include <QWidget>

#include "chart/qt/chart_image.h"

namespace numchart {

class ChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ChartView(QWidget* parent = nullptr);
  void setChart(const ChartImage& chart);
  const ChartImage& chart() const { return chart_; }
  const QImage& image() const { return chart_.image(); }
  // The readings as plain text; empty before a chart is drawn.
  QString readingsText() const;
  // The working of the reading at a point of the chart, as its tooltip
  // shows it; empty off every reading.
  QString workingAt(const QPoint& point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Hovering over a reading shows its working.
  bool event(QEvent* event) override;

 private:
  ChartImage chart_;
  QImage scaled_;  // the chart at the ratio it was last painted at
};

// A tooltip event answered with a reading's working, or with none off every reading.
void ShowWorkingTip(QWidget& widget, QEvent& event, const QString& text);

}  // namespace numchart
