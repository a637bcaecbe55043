#pragma once
// The clean chart background as a 640 by 480 QImage (Format_RGB32).
#include <QImage>

#include "chart/raster.h"

namespace numchart {

const QImage& BackgroundImage();

// A MonoBitmap as a QImage: Format_RGB32 when it is only black and white,
// Format_ARGB32 with Clear pixels transparent otherwise.
QImage ToQImage(const MonoBitmap& bitmap);

}  // namespace numchart
