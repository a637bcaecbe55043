#include "app/export/chart_file.h"

#include "app/export/jpeg_writer.h"
#include "app/export/pdf_writer.h"
#include "app/export/png_writer.h"
#include "app/export/svg_writer.h"
#include "files/whole_file.h"

namespace numchart {

ChartFormat FormatOfName(const QString& name) {
  for (ChartFormat f : {ChartFormat::Png, ChartFormat::Pdf, ChartFormat::Svg}) {
    if (name.endsWith(ExtensionOf(f), Qt::CaseInsensitive)) return f;
  }
  return ChartFormat::Jpeg;
}

QString ExtensionOf(ChartFormat format) {
  switch (format) {
    case ChartFormat::Jpeg: return QStringLiteral(".jpg");
    case ChartFormat::Png: return QStringLiteral(".png");
    case ChartFormat::Pdf: return QStringLiteral(".pdf");
    case ChartFormat::Svg: return QStringLiteral(".svg");
  }
  return QStringLiteral(".jpg");
}

QByteArray EncodeChart(const ChartImage& chart, ChartFormat format, const ChartFileOptions& options) {
  switch (format) {
    case ChartFormat::Jpeg: return EncodeJpeg(chart.Scaled(options.scale));
    case ChartFormat::Png: return EncodePng(chart.Scaled(options.scale));
    case ChartFormat::Pdf: return EncodePdf(chart.draws(), options.pageSize);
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
