#pragma once
// One chart picture: a copy of the background that the renderer draws on.
#include <QDateTime>
#include <QImage>

#include "chart/draw_chart.h"

namespace numchart {

class ChartImage {
 public:
  ChartImage();
  // Back to the clean background.
  void Reset();
  // Draws the finished Sheet onto the picture.
  void Draw(const ChartClock& clock);
  const QImage& image() const { return image_; }

 private:
  QImage image_;
};

// The clock of this moment: its time of day as the chart writes it, and the year.
ChartClock LocalClockNow();
// The same for a given local moment.
ChartClock ChartClockAt(const QDateTime& moment);

}  // namespace numchart
