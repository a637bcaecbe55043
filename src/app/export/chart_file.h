#pragma once
// A drawn chart in each format a file can hold: JPEG or PNG of the picture
// (640 by 480, or larger drawn as vectors), the printed page as PDF, the
// chart alone as SVG.
#include <QByteArray>
#include <string>

#include "app/export/chart_format.h"
#include "chart/qt/chart_image.h"

namespace numchart {

QByteArray EncodeChart(const ChartImage& chart, ChartFormat format, const ChartFileOptions& options = {});

// Writes the chart to path, replacing an existing file only once the whole
// file is on the disk. Throws EncodeError or IoError when it cannot.
void SaveChartFile(const ChartImage& chart, ChartFormat format, const std::string& path);

}  // namespace numchart
