/*
 * Turns a MonoBitmap into a QImage, with an alpha channel only when some pixel is Clear, and keeps
 * the chart background in that form.
 */
#include "chart/qt/background_image.h"

#include <algorithm>

#include "chart/background.h"

namespace numchart {

namespace {

QRgb ToRgb(Ink ink) {
  switch (ink) {
    case Ink::White: return qRgb(255, 255, 255);
    case Ink::Black: return qRgb(0, 0, 0);
    case Ink::Clear: break;
  }
  return qRgba(0, 0, 0, 0);
}

}  // namespace

QImage ToQImage(const MonoBitmap& bitmap) {
  const auto& px = bitmap.pixels();
  const bool clear = std::find(px.begin(), px.end(), Ink::Clear) != px.end();
  QImage image(bitmap.width(), bitmap.height(), clear ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  // Straight through the pixels, row by row: this runs while the window opens.
  const QRgb rgb[] = {ToRgb(Ink::White), ToRgb(Ink::Black), ToRgb(Ink::Clear)};
  const Ink* from = px.data();
  for (int y = 0; y < bitmap.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The ink's value is the index, so rgb must list its colours in the order of Ink's values.
    for (int x = 0; x < bitmap.width(); ++x) line[x] = rgb[static_cast<int>(*from++)];
  }
  return image;
}

const QImage& BackgroundImage() {
  // Converted on the first call and kept for the whole process; later calls return the same image.
  static const QImage image = ToQImage(ChartBackground());
  return image;
}

}  // namespace numchart
