#include "app/export/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <jpeglib.h>
#include <jerror.h>

#include "app/export/encode_error.h"
#include "app/export/encode_faults.h"
#include "run/form_facts.h"

namespace numchart {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// The compressed bytes in one buffer that grows as libjpeg fills it. The
// caller owns it, so that after an error it frees exactly the buffer there
// is at that moment, however often it was replaced.
struct Destination {
  jpeg_destination_mgr base;
  JOCTET* buffer;
  std::size_t size;
};

constexpr std::size_t FirstBufferSize = 4096;

void Grow(j_compress_ptr info, std::size_t size) {
  auto* dest = reinterpret_cast<Destination*>(info->dest);
  void* grown = encode_faults::Fails() ? nullptr : std::realloc(dest->buffer, size);
  if (grown == nullptr) ERREXIT1(info, JERR_OUT_OF_MEMORY, 10);
  dest->buffer = static_cast<JOCTET*>(grown);
  dest->base.next_output_byte = dest->buffer + dest->size;
  dest->base.free_in_buffer = size - dest->size;
  dest->size = size;
}

void StartBuffer(j_compress_ptr info) { Grow(info, FirstBufferSize); }

// libjpeg calls this when the buffer is full.
boolean DoubleBuffer(j_compress_ptr info) {
  Grow(info, reinterpret_cast<Destination*>(info->dest)->size * 2);
  return TRUE;
}

void KeepBuffer(j_compress_ptr) {}

// The libjpeg part, kept free of C++ objects with destructors because an
// error leaves it by longjmp.
bool Compress(const QImage& rgb, J_COLOR_SPACE space, int components, Destination* dest, char* message) {
  jpeg_compress_struct info;
  ErrorManager err;
  info.err = jpeg_std_error(&err.base);
  err.base.error_exit = OnJpegError;
  if (setjmp(err.jump)) {
    std::memcpy(message, err.message, sizeof err.message);
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  dest->base.init_destination = StartBuffer;
  dest->base.empty_output_buffer = DoubleBuffer;
  dest->base.term_destination = KeepBuffer;
  info.dest = &dest->base;
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = components;
  info.in_color_space = space;
  jpeg_set_defaults(&info);  // JFIF, baseline, 4:2:0
  jpeg_set_quality(&info, kJpegQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

QByteArray EncodeJpeg(const QImage& chart) {
  if (chart.isNull()) throw EncodeError("JPEG encoder: no picture");
  // The chart's 32-bit pixels go in as they are: libjpeg-turbo turns them
  // into the same bytes as a 24-bit copy would, without the copy.
  const bool direct = chart.format() == QImage::Format_RGB32;
  constexpr J_COLOR_SPACE rgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  const QImage source = direct ? chart : chart.convertToFormat(QImage::Format_RGB888);
  Destination dest{};
  char message[JMSG_LENGTH_MAX] = {};
  const bool ok = Compress(source, direct ? rgb32 : JCS_RGB, direct ? 4 : 3, &dest, message);
  QByteArray bytes;
  if (ok) {
    bytes = QByteArray(reinterpret_cast<const char*>(dest.buffer),
                       static_cast<qsizetype>(dest.size - dest.base.free_in_buffer));
  }
  std::free(dest.buffer);
  if (!ok) throw EncodeError(std::string("JPEG encoder: ") + message);
  return bytes;
}

}  // namespace numchart
