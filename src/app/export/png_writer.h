#pragma once
// The chart as PNG bytes.
#include <QByteArray>
#include <QImage>

namespace numchart {

QByteArray EncodePng(const QImage& chart);

}  // namespace numchart
