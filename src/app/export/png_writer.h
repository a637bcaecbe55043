#pragma once
// The chart as PNG bytes.
#include <QByteArray>
#include <QImage>

namespace numchart {

// Throws EncodeError when the picture cannot be encoded.
QByteArray EncodePng(const QImage& chart);

}  // namespace numchart
