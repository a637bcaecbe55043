#pragma once
// The chart as a JPEG file: 24-bit, JFIF, baseline, at kJpegQuality, libjpeg-turbo.
#include <QByteArray>
#include <QImage>

namespace numchart {

// Throws EncodeError when the picture cannot be encoded.
QByteArray EncodeJpeg(const QImage& chart);

}  // namespace numchart
