#include "app/export/chart_file.h"

#include <QPageSize>

#include "app/export/jpeg_writer.h"
#include "app/export/pdf_writer.h"
#include "app/export/png_writer.h"
#include "app/export/svg_writer.h"
#include "files/whole_file.h"

namespace numchart {

namespace {

QPageSize PageSizeOf(PdfPage page) {
  switch (page) {
    case PdfPage::A4: return QPageSize(QPageSize::A4);
    case PdfPage::Letter: return QPageSize(QPageSize::Letter);
    case PdfPage::A5: return QPageSize(QPageSize::A5);
  }
  return QPageSize(QPageSize::A4);
}

}  // namespace

QByteArray EncodeChart(const ChartImage& chart, ChartFormat format, const ChartFileOptions& options) {
  switch (format) {
    case ChartFormat::Jpeg: return EncodeJpeg(chart.Scaled(options.scale));
    case ChartFormat::Png: return EncodePng(chart.Scaled(options.scale));
    case ChartFormat::Pdf: return EncodePdf(chart.draws(), PageSizeOf(options.page));
    case ChartFormat::Svg: return EncodeSvg(chart.draws());
  }
  return {};
}

void SaveChartFile(const ChartImage& chart, ChartFormat format, const std::string& path) {
  if (format == ChartFormat::Jpeg) return SaveJpeg(chart.image(), path);
  const QByteArray bytes = EncodeChart(chart, format);
  // A saved chart is the user's file: on the disk before it replaces the old one.
  WriteFileWhole(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                 Durability::Flushed);
}

}  // namespace numchart
