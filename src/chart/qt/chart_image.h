#pragma once
// One chart picture: a copy of the background that the renderer draws on,
// and the texts it drew, kept so that the chart can be drawn again as
// vectors at any size.
#include <QImage>
#include <optional>
#include <vector>

#include "calendar/moment_text.h"
#include "chart/draw_chart.h"
#include "chart/recording_canvas.h"

namespace numchart {

class ChartImage {
 public:
  ChartImage();
  // Back to the clean background.
  void Reset();
  // Reads the finished Sheet and draws its readings onto the picture.
  // With the run's working, the readings carry their steps.
  void Draw(const ChartClock& clock, Working* working = nullptr);
  const QImage& image() const { return image_; }
  const std::vector<DrawnText>& draws() const { return draws_; }
  // What the chart shows; nothing before it is drawn.
  const std::optional<ChartReadings>& readings() const { return readings_; }
  // The picture at scale times its size: the 640 by 480 picture itself at
  // 1, else the chart drawn as vectors.
  QImage Scaled(double scale) const;

 private:
  QImage image_;
  std::vector<DrawnText> draws_;
  std::optional<ChartReadings> readings_;
};

// The clock of this moment: its time of day as the chart writes it, and the year.
ChartClock LocalClockNow();
// The same for a given local moment, as written.
ChartClock ChartClockAt(const LocalMoment& moment);

}  // namespace numchart
