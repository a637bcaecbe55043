#pragma once
// The clean chart background as a 640 by 480 QImage (Format_RGB32).
#include <QImage>

namespace numchart {

const QImage& BackgroundImage();

}  // namespace numchart
