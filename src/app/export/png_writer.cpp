/*
 * Encodes a picture as PNG into memory through a QBuffer; a failed open or write becomes an
 * EncodeError.
 */
#include "app/export/png_writer.h"

#include <QBuffer>
#include <QImageWriter>

#include "app/export/encode_error.h"
#include "app/export/encode_faults.h"

namespace numchart {

namespace {
[[noreturn]] void Fail(const QString& why) { throw EncodeError("PNG encoder: " + why.toStdString()); }
}  // namespace

QByteArray EncodePng(const QImage& chart) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // Fails() stands first in the test, so the step is counted and an injected fault skips the real
  // call.
  if (encode_faults::Fails() || !buffer.open(QIODevice::WriteOnly)) Fail(buffer.errorString());
  QImageWriter writer(&buffer, "PNG");
  if (encode_faults::Fails() || !writer.write(chart)) Fail(writer.errorString());
  return bytes;
}

}  // namespace numchart
