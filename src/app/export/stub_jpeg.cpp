// Placeholder until the JPEG writer lands.
#include "app/export/jpeg_writer.h"
namespace numchart {
QByteArray EncodeJpeg(const QImage&) { return {}; }
void SaveJpeg(const QImage&, const std::string&) {}
}  // namespace numchart
