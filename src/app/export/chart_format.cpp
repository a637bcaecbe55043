#include "app/export/chart_format.h"

#include <algorithm>
#include <cmath>

#include "chart/background.h"

namespace numchart {

namespace {

// Every name of a format: the extension of a file name, the save dialog's
// filter (none for a format the dialog does not offer) and the value of
// numchart-render's --format.
struct ChartFormatNames {
  ChartFormat format;
  const char* extension;
  const char* saveFilter;
  const char* option;
};

// JPEG first: the default of every way of choosing.
constexpr ChartFormatNames kFormats[] = {
    {ChartFormat::Jpeg, ".jpg", JpegSaveFilter, "jpg"},
    {ChartFormat::Png, ".png", nullptr, "png"},
    {ChartFormat::Pdf, ".pdf", PdfSaveFilter, "pdf"},
    {ChartFormat::Svg, ".svg", SvgSaveFilter, "svg"},
};

}  // namespace

ChartFormat FormatOfName(const QString& name) {
  for (const ChartFormatNames& f : kFormats) {
    if (name.endsWith(QLatin1String(f.extension), Qt::CaseInsensitive)) return f.format;
  }
  return ChartFormat::Jpeg;
}

QString ExtensionOf(ChartFormat format) {
  for (const ChartFormatNames& f : kFormats) {
    if (f.format == format) return QLatin1String(f.extension);
  }
  return QLatin1String(kFormats[0].extension);
}

QString UnwrittenExtensionOf(const QString& name) {
  const QString last = name.section(QLatin1Char('/'), -1);
  const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
  if (dot <= 0) return {};
  const QString extension = last.mid(dot);
  if (!std::any_of(extension.begin(), extension.end(), [](QChar c) { return c.isLetter(); })) return {};
  if (extension.compare(QLatin1String(".jpeg"), Qt::CaseInsensitive) == 0) return {};
  for (const ChartFormatNames& f : kFormats) {
    if (extension.compare(QLatin1String(f.extension), Qt::CaseInsensitive) == 0) return {};
  }
  return extension;
}

QString WrittenExtensions() {
  QStringList names;
  for (const ChartFormatNames& f : kFormats) names << QLatin1String(f.extension);
  names.first() += QLatin1String(" (or .jpeg)");
  const QString last = names.takeLast();
  return names.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

QStringList SaveFilters() {
  QStringList filters;
  for (const ChartFormatNames& f : kFormats) {
    if (f.saveFilter) filters << QLatin1String(f.saveFilter);
  }
  return filters;
}

ChartFormat FormatOfSaveFilter(const QString& filter) {
  for (const ChartFormatNames& f : kFormats) {
    if (f.saveFilter && filter == QLatin1String(f.saveFilter)) return f.format;
  }
  return ChartFormat::Jpeg;
}

std::optional<ChartFormat> FormatOfOption(const QString& value) {
  if (value.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0) return ChartFormat::Jpeg;
  for (const ChartFormatNames& f : kFormats) {
    if (value.compare(QLatin1String(f.option), Qt::CaseInsensitive) == 0) return f.format;
  }
  return std::nullopt;
}

std::optional<PdfPage> PdfPageNamed(const QString& name) {
  const struct { const char* name; PdfPage page; } pages[] = {
      {"A4", PdfPage::A4}, {"Letter", PdfPage::Letter}, {"A5", PdfPage::A5}};
  for (const auto& p : pages) {
    if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) return p.page;
  }
  return std::nullopt;
}

bool ScaleGivesAPicture(double scale) {
  return std::lround(kChartWidth * scale) >= 1 && std::lround(kChartHeight * scale) >= 1;
}

}  // namespace numchart
