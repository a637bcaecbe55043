#pragma once
// A drawn chart in each format a file can hold: JPEG or PNG of the picture
// (640 by 480, or larger drawn as vectors), the printed page as PDF, the
// chart alone as SVG.
#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <string>

#include "chart/qt/chart_image.h"

namespace numchart {

enum class ChartFormat { Jpeg, Png, Pdf, Svg };

// By the name's extension, in any case; JPEG for every other name.
ChartFormat FormatOfName(const QString& name);
// ".jpg", ".png", ".pdf", ".svg".
QString ExtensionOf(ChartFormat format);

struct ChartFileOptions {
  double scale = 1.0;  // JPEG and PNG only
  QPageSize pageSize = QPageSize(QPageSize::A4);  // PDF only
};

QByteArray EncodeChart(const ChartImage& chart, ChartFormat format, const ChartFileOptions& options = {});

// Writes the chart to path, replacing an existing file only once the whole
// file is on the disk. Throws IoError when it cannot.
void SaveChartFile(const ChartImage& chart, ChartFormat format, const std::string& path);

}  // namespace numchart
