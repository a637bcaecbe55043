#include "app/export/png_writer.h"

#include <QBuffer>

namespace numchart {

QByteArray EncodePng(const QImage& chart) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  chart.save(&buffer, "PNG");
  return bytes;
}

}  // namespace numchart
