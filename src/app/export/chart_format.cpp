#include "app/export/chart_format.h"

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

std::optional<PdfPage> PdfPageNamed(const QString& name) {
  const struct { const char* name; PdfPage page; } pages[] = {
      {"A4", PdfPage::A4}, {"Letter", PdfPage::Letter}, {"A5", PdfPage::A5}};
  for (const auto& p : pages) {
    if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) return p.page;
  }
  return std::nullopt;
}

}  // namespace numchart
