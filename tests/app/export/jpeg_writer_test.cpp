#include "app/export/jpeg_writer.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "app/export/encode_error.h"
#include "app/export/encode_faults.h"
#include "chart/qt/background_image.h"

namespace numchart {
namespace {

// The background with a red and a blue block, so that a swapped channel or
// a lost colour shows after decoding.
QImage SampleChart() {
  QImage chart = BackgroundImage().copy();
  QPainter painter(&chart);
  painter.fillRect(200, 100, 64, 64, QColor(255, 0, 0));
  painter.fillRect(300, 100, 64, 64, QColor(0, 0, 255));
  return chart;
}

// What a decoder sees in the JPEG's headers.
struct JpegHeader {
  bool jfif = false;
  bool progressive = true;
  int width = 0, height = 0, components = 0;
  std::vector<std::vector<unsigned>> quantTables;  // natural order
};

JpegHeader ReadHeader(const QByteArray& bytes) {
  jpeg_decompress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  JpegHeader h;
  h.jfif = info.saw_JFIF_marker;
  h.progressive = info.progressive_mode;
  h.width = static_cast<int>(info.image_width);
  h.height = static_cast<int>(info.image_height);
  h.components = info.num_components;
  for (JQUANT_TBL* t : info.quant_tbl_ptrs) {
    if (t) h.quantTables.emplace_back(t->quantval, t->quantval + DCTSIZE2);
  }
  jpeg_destroy_decompress(&info);
  return h;
}

// The tables libjpeg uses at quality 90.
std::vector<std::vector<unsigned>> QualityNinetyTables() {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  info.in_color_space = JCS_RGB;
  info.input_components = 3;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  std::vector<std::vector<unsigned>> tables;
  for (JQUANT_TBL* t : info.quant_tbl_ptrs) {
    if (t) tables.emplace_back(t->quantval, t->quantval + DCTSIZE2);
  }
  jpeg_destroy_compress(&info);
  return tables;
}

bool HasMarker(const QByteArray& bytes, unsigned char marker) {
  return bytes.contains(QByteArray("\xFF") + char(marker));
}

TEST(EncodeJpegTest, WritesABaselineJfifAtQualityNinetyThatDecodes) {
  const QByteArray jpeg = EncodeJpeg(SampleChart());
  ASSERT_GT(jpeg.size(), 4);
  EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF\xE0"));   // SOI, then APP0
  EXPECT_EQ(jpeg.mid(6, 5), QByteArray("JFIF", 5));
  EXPECT_TRUE(HasMarker(jpeg, 0xC0));                  // SOF0: baseline
  EXPECT_FALSE(HasMarker(jpeg, 0xC2));                 // no progressive frame

  const JpegHeader h = ReadHeader(jpeg);
  EXPECT_TRUE(h.jfif);
  EXPECT_FALSE(h.progressive);
  EXPECT_EQ(h.width, 640);
  EXPECT_EQ(h.height, 480);
  EXPECT_EQ(h.components, 3);
  EXPECT_EQ(h.quantTables, QualityNinetyTables());
}

TEST(EncodeJpegTest, KeepsThePictureAndItsColours) {
  const QImage decoded = QImage::fromData(EncodeJpeg(SampleChart()), "JPEG");
  ASSERT_EQ(decoded.size(), QSize(640, 480));
  struct Probe { int x, y; QRgb expected; };
  const Probe probes[] = {
      {232, 132, qRgb(255, 0, 0)}, {332, 132, qRgb(0, 0, 255)},
      {2, 23, qRgb(0, 0, 0)},       // header rule
      {320, 460, qRgb(255, 255, 255)},
  };
  for (const Probe& p : probes) {
    const QRgb got = decoded.pixel(p.x, p.y);
    EXPECT_NEAR(qRed(got), qRed(p.expected), 24) << p.x << "," << p.y;
    EXPECT_NEAR(qGreen(got), qGreen(p.expected), 24) << p.x << "," << p.y;
    EXPECT_NEAR(qBlue(got), qBlue(p.expected), 24) << p.x << "," << p.y;
  }
}

TEST(EncodeJpegTest, AcceptsEveryPictureFormatTheSameWay) {
  // Besides the chart, a ramp through many colours: the 32-bit chart goes to
  // the encoder without a 24-bit copy and must still give the same bytes.
  QImage ramp(640, 480, QImage::Format_RGB32);
  for (int y = 0; y < ramp.height(); ++y) {
    for (int x = 0; x < ramp.width(); ++x) ramp.setPixel(x, y, qRgb(x % 256, y % 256, (x * 3 + y) % 256));
  }
  for (const QImage& chart : {SampleChart(), ramp}) {
    const QByteArray expected = EncodeJpeg(chart);
    for (QImage::Format f : {QImage::Format_ARGB32, QImage::Format_RGB888, QImage::Format_ARGB32_Premultiplied}) {
      EXPECT_EQ(EncodeJpeg(chart.convertToFormat(f)), expected) << f;
    }
  }
}

// The same picture through libjpeg's own memory destination.
QByteArray ReferenceJpeg(const QImage& chart) {
  const QImage rgb = chart.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = 640;
  info.image_height = 480;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  return bytes;
}

TEST(EncodeJpegTest, GivesTheBytesOfLibjpegsOwnMemoryDestination) {
  EXPECT_EQ(EncodeJpeg(SampleChart()), ReferenceJpeg(SampleChart()));
}

// Each allocation of the growing buffer fails in turn, the first one and
// those after the buffer was replaced: an error with libjpeg's text, nothing
// freed twice or lost (the sanitizer build checks), and the next encode whole.
TEST(EncodeJpegTest, AnEncoderErrorAtAnyStepIsAnEncodeErrorWithItsText) {
  const QImage chart = SampleChart();
  encode_faults::Reset();
  const QByteArray expected = EncodeJpeg(chart);
  const std::int64_t steps = encode_faults::Count();
  ASSERT_GE(steps, 3);  // the first buffer and at least two larger ones
  for (std::int64_t n = 1; n <= steps; ++n) {
    SCOPED_TRACE(n);
    encode_faults::Arm(n);
    try {
      EncodeJpeg(chart);
      ADD_FAILURE() << "no error";
    } catch (const EncodeError& e) {
      EXPECT_STREQ(e.what(), "JPEG encoder: Insufficient memory (case 10)");
    }
    encode_faults::Disarm();
    EXPECT_EQ(EncodeJpeg(chart), expected);
  }
  encode_faults::Reset();
  EXPECT_THROW(EncodeJpeg(QImage()), EncodeError);
}

}  // namespace
}  // namespace numchart
