#include "chart/qt/chart_image.h"

#include <QDateTime>
#include <QLocale>

#include "chart/qt/background_image.h"
#include "chart/qt/qimage_canvas.h"
#include "chart/qt/time_of_day.h"
#include "chart/qt/vector_chart.h"
#include "chart/tee_canvas.h"

namespace numchart {

ChartImage::ChartImage() { Reset(); }

// The background is shared until the first text is drawn, which makes the
// chart's own copy: one copy per chart, none for a chart never drawn.
void ChartImage::Reset() {
  image_ = BackgroundImage();
  draws_.clear();
  readings_.reset();
}

void ChartImage::Draw(const ChartClock& clock, Working* working) {
  QImageCanvas canvas(image_);
  RecordingCanvas recorder;
  TeeCanvas both(canvas, recorder);
  readings_ = ReadChartReadings(clock, working);
  DrawChart(both, *readings_);
  draws_ = recorder.Draws();
}

QImage ChartImage::Scaled(double scale) const { return scale == 1.0 ? image_ : ScaledChartImage(draws_, scale); }

ChartClock ChartClockAt(const LocalMoment& moment) {
  return {TimeOfDayText(QTime(moment.hours, moment.minutes, moment.seconds), QLocale::system()), moment.year};
}

// One reading of the clock, so that the time and the year agree.
ChartClock LocalClockNow() {
  const QDateTime now = QDateTime::currentDateTime();
  return {TimeOfDayText(now.time(), QLocale::system()), now.date().year()};
}

}  // namespace numchart
