#include "app/export/png_writer.h"

#include <gtest/gtest.h>

#include "chart/qt/background_image.h"

namespace numchart {
namespace {

TEST(EncodePngTest, RoundTripsTheChartPixelForPixel) {
  QImage chart = BackgroundImage().copy();
  chart.setPixel(215, 30, qRgb(255, 0, 0));
  const QByteArray png = EncodePng(chart);
  EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
  const QImage decoded = QImage::fromData(png, "PNG");
  ASSERT_EQ(decoded.size(), QSize(640, 480));
  EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), chart);
}

}  // namespace
}  // namespace numchart
