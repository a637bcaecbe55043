#include "app/export/chart_format.h"

#include <algorithm>
#include <cmath>

#include "chart/background.h"

namespace numchart {

namespace {

// Every name of a format: the extension of a file name, the save dialog's
// filter and the value of numchart-render's --format. A format's first row
// names it; a later row is another spelling of it, with no filter of its own.
// The save dialog's filter is the kind of file, in UTF-8, with the patterns
// of every spelling.
struct ChartFormatNames {
  ChartFormat format;
  const char* extension;
  const char* kind;  // nullptr for another spelling
  const char* option;
};

// JPEG first: the default of every way of choosing.
constexpr ChartFormatNames kFormats[] = {
    {ChartFormat::Jpeg, ".jpg", "Obrázok JPEG", "jpg"},
    {ChartFormat::Jpeg, ".jpeg", nullptr, "jpeg"},
    {ChartFormat::Png, ".png", "Obrázok PNG", "png"},
    {ChartFormat::Pdf, ".pdf", "Dokument PDF", "pdf"},
    {ChartFormat::Svg, ".svg", "Obrázok SVG", "svg"},
};

bool IsOtherSpelling(const ChartFormatNames& f) { return f.kind == nullptr; }

QString SaveFilterOfRow(const ChartFormatNames& row) {
  QStringList patterns;
  for (const ChartFormatNames& f : kFormats) {
    if (f.format == row.format) patterns << QLatin1Char('*') + QLatin1String(f.extension);
  }
  return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(row.kind), patterns.join(QLatin1Char(' ')));
}

}  // namespace

ChartFormat FormatOfName(const QString& name) { return FormatOfExtension(name).value_or(ChartFormat::Jpeg); }

std::optional<ChartFormat> FormatOfExtension(const QString& name) {
  for (const ChartFormatNames& f : kFormats) {
    if (name.endsWith(QLatin1String(f.extension), Qt::CaseInsensitive)) return f.format;
  }
  return std::nullopt;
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
  for (const ChartFormatNames& f : kFormats) {
    if (extension.compare(QLatin1String(f.extension), Qt::CaseInsensitive) == 0) return {};
  }
  return extension;
}

QString WrittenExtensions() {
  QStringList names;
  for (const ChartFormatNames& f : kFormats) {
    if (IsOtherSpelling(f)) {
      names.last() += QStringLiteral(" (or %1)").arg(QLatin1String(f.extension));
    } else {
      names << QLatin1String(f.extension);
    }
  }
  const QString last = names.takeLast();
  return names.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

QStringList SaveFilters() {
  QStringList filters;
  for (const ChartFormatNames& f : kFormats) {
    if (!IsOtherSpelling(f)) filters << SaveFilterOfRow(f);
  }
  return filters;
}

QString SaveFilterOf(ChartFormat format) {
  for (const ChartFormatNames& f : kFormats) {
    if (f.format == format) return SaveFilterOfRow(f);
  }
  return SaveFilterOfRow(kFormats[0]);
}

ChartFormat FormatOfSaveFilter(const QString& filter) {
  for (const ChartFormatNames& f : kFormats) {
    if (!IsOtherSpelling(f) && filter == SaveFilterOfRow(f)) return f.format;
  }
  return ChartFormat::Jpeg;
}

std::optional<ChartFormat> FormatOfOption(const QString& value) {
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
