#pragma once
// Shows a chart at its size of 640 by 480. At a device pixel ratio of 1 it
// is the chart picture itself, pixel for pixel; on a scaled screen the chart
// is drawn again as vectors at the screen's ratio, so that it stays sharp.
// Hovering over a reading shows its working; so does the keyboard: Tab into
// the chart, then the arrows from reading to reading, each framed, its
// working shown and told to a screen reader.
#include <QImage>
#include <QRect>
#include <QWidget>
#include <vector>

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
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Hovering over a reading shows its working.
  bool event(QEvent* event) override;

 private:
  // The reading the keyboard is on: its working as a tooltip under it, and
  // as the chart's accessible name and description.
  void ShowCurrentReading();
  // The date as the name, all the readings as the description.
  void SpeakAllReadings();

  ChartImage chart_;
  std::vector<QRect> readingBoxes_;  // on the 640 by 480 chart, in reading order
  int current_ = 0;
  QImage scaled_;  // the chart at the ratio it was last painted at
};

// A tooltip event answered with a reading's working, or with none off every reading.
void ShowWorkingTip(QWidget& widget, QEvent& event, const QString& text);

}  // namespace numchart
