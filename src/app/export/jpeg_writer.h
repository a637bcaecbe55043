#pragma once
// The chart as a JPEG file: 24-bit, JFIF, baseline, quality 90, libjpeg-turbo.
#include <QByteArray>
#include <QImage>
#include <string>

namespace numchart {

// Throws EncodeError when the picture cannot be encoded.
QByteArray EncodeJpeg(const QImage& chart);

// Writes the JPEG of the chart to path, replacing an existing file only once
// the whole JPEG is written. Throws EncodeError or IoError when it cannot.
void SaveJpeg(const QImage& chart, const std::string& path);

}  // namespace numchart
