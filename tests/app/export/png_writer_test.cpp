/*
 * Encodes the chart's background to PNG and checks both outcomes: the bytes decode back to the
 * same pixels, and a failure at either step raises an EncodeError. The armed fault is state shared
 * across encodes, so the failure test resets the counter before counting steps and again before
 * its last case.
 */
#include "app/export/png_writer.h"

#include <gtest/gtest.h>

#include "app/export/encode_error.h"
#include "app/export/encode_faults.h"
#include "chart/qt/background_image.h"

namespace numchart {
namespace {

TEST(EncodePngTest, RoundTripsTheChartPixelForPixel) {
  QImage chart = BackgroundImage().copy();
  // Pure red would come back blue if the encoder swapped channels.
  chart.setPixel(215, 30, qRgb(255, 0, 0));
  const QByteArray png = EncodePng(chart);
  EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
  const QImage decoded = QImage::fromData(png, "PNG");
  ASSERT_EQ(decoded.size(), QSize(640, 480));
  EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), chart);
}

TEST(EncodePngTest, AFailedEncodeIsAnEncodeErrorNotAnEmptyPicture) {
  const QImage chart = BackgroundImage();
  encode_faults::Reset();
  const QByteArray expected = EncodePng(chart);
  const std::int64_t steps = encode_faults::Count();
  ASSERT_EQ(steps, 2);  // opening the buffer, writing the picture
  for (std::int64_t n = 1; n <= steps; ++n) {
    SCOPED_TRACE(n);
    encode_faults::Arm(n);
    EXPECT_THROW(EncodePng(chart), EncodeError);
    encode_faults::Disarm();
    // Equal bytes show that the failure left nothing behind.
    EXPECT_EQ(EncodePng(chart), expected);
  }
  encode_faults::Reset();
  try {
    EncodePng(QImage());
    ADD_FAILURE() << "no error";
  } catch (const EncodeError& e) {
    EXPECT_STREQ(e.what(), "PNG encoder: Image is empty");
  }
}

}  // namespace
}  // namespace numchart
