/*
 * Turns a drawn chart into the bytes of one format and can save them under a path. JPEG and PNG
 * start from the scaled picture, while PDF and SVG are built from the recorded draws, so scale has
 * no effect on them.
 */
#include "app/export/chart_file.h"

#include <QPageSize>

#include "app/export/jpeg_writer.h"
#include "app/export/pdf_writer.h"
#include "app/export/png_writer.h"
#include "app/export/saved_file.h"
#include "chart/chart_svg.h"

namespace numchart {

QByteArray EncodeChart(const ChartImage& chart, ChartFormat format, const ChartFileOptions& options) {
  switch (format) {
    case ChartFormat::Jpeg: return EncodeJpeg(chart.Scaled(options.scale));
    case ChartFormat::Png: return EncodePng(chart.Scaled(options.scale));
    case ChartFormat::Pdf: return EncodePdf(chart.draws(), PageSizeOf(options.page));
    case ChartFormat::Svg: {
      const std::string svg = ChartSvg(chart.draws());
      return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
    }
  }
  return {};
}

void SaveChartFile(const ChartImage& chart, ChartFormat format, const std::string& path) {
  // No options are passed, so a saved file gets scale 1.0 and, as PDF, an A4 page.
  SaveUserFile(path, EncodeChart(chart, format));
}

}  // namespace numchart
