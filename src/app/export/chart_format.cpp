/*
 * Translates between chart formats and their names: extensions, save dialog filters and option
 * values. The lookups walk one table, kFormats, built at compile time from kSavedFormats and a
 * parallel list of formats. A format may have several rows; where a lookup goes by format, the
 * first row wins, so row order decides which spelling is written. Page names and the check of the
 * scale stand apart from the table.
 */
#include "app/export/chart_format.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>

#include "chart/background.h"
#include "run/form_facts.h"

namespace numchart {

namespace {

// Every name of a format (kSavedFormats, which the page shares) beside the
// format its row names: the extension of a file name, the save dialog's
// filter (the kind of file with the patterns of every spelling) and the
// value of numchart-render's --format.
struct ChartFormatNames {
  ChartFormat format;
  SavedFormat names;
};

// Entry i belongs to row i of kSavedFormats. The assertion below compares only the lengths, so a
// reordering there must be repeated here by hand. JPEG stands twice, for its two spellings.
constexpr ChartFormat kFormatOfRow[] = {ChartFormat::Jpeg, ChartFormat::Jpeg, ChartFormat::Png, ChartFormat::Pdf,
                                        ChartFormat::Svg};
static_assert(std::size(kFormatOfRow) == kSavedFormats.size(), "a format for every row of kSavedFormats");

constexpr auto kFormats = [] {
  std::array<ChartFormatNames, kSavedFormats.size()> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = {kFormatOfRow[i], kSavedFormats[i]};
  return rows;
}();

QLatin1String Latin1(std::string_view text) { return QLatin1String(text.data(), static_cast<qsizetype>(text.size())); }

// A row with an empty kind is a further spelling of the format in a row above it. It adds a
// pattern or a name to that row and gets no filter of its own.
bool IsOtherSpelling(const ChartFormatNames& f) { return f.names.kind.empty(); }

QString SaveFilterOfRow(const ChartFormatNames& row) {
  QStringList patterns;
  // Collects the patterns of every row with the same format, so the JPEG filter lists both
  // spellings whichever of its rows is passed in.
  for (const ChartFormatNames& f : kFormats) {
    if (f.format == row.format) patterns << QLatin1Char('*') + Latin1(f.names.extension);
  }
  const QString kind = QString::fromUtf8(row.names.kind.data(), static_cast<qsizetype>(row.names.kind.size()));
  return QStringLiteral("%1 (%2)").arg(kind, patterns.join(QLatin1Char(' ')));
}

}  // namespace

ChartFormat FormatOfName(const QString& name) { return FormatOfExtension(name).value_or(ChartFormat::Jpeg); }

std::optional<ChartFormat> FormatOfExtension(const QString& name) {
  for (const ChartFormatNames& f : kFormats) {
    if (name.endsWith(Latin1(f.names.extension), Qt::CaseInsensitive)) return f.format;
  }
  return std::nullopt;
}

QString ExtensionOf(ChartFormat format) {
  for (const ChartFormatNames& f : kFormats) {
    if (f.format == format) return Latin1(f.names.extension);
  }
  return Latin1(kFormats[0].names.extension);
}

QString UnwrittenExtensionOf(const QString& name) {
  const QString last = name.section(QLatin1Char('/'), -1);
  const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
  // Covers two cases: -1 when there is no dot, and 0 when the name's last part begins with its
  // only dot, as in ".chart".
  if (dot <= 0) return {};
  const QString extension = last.mid(dot);
  // "chart.1975" yields ".1975", which has no letter and so counts as part of the name;
  // "chart.webp" yields ".webp" and goes on to the table.
  if (!std::any_of(extension.begin(), extension.end(), [](QChar c) { return c.isLetter(); })) return {};
  for (const ChartFormatNames& f : kFormats) {
    if (extension.compare(Latin1(f.names.extension), Qt::CaseInsensitive) == 0) return {};
  }
  return extension;
}

QString WrittenExtensions() {
  QStringList names;
  for (const ChartFormatNames& f : kFormats) {
    if (IsOtherSpelling(f)) {
      // Appends to the entry before it, so the table must not begin with an other spelling: last()
      // needs a list that is not empty.
      names.last() += QStringLiteral(" (or %1)").arg(Latin1(f.names.extension));
    } else {
      names << Latin1(f.names.extension);
    }
  }
  // The last name is taken off to be joined with "or", giving ".jpg (or .jpeg), .png, .pdf or
  // .svg".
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
    // The text must equal the built filter exactly, case included, so it should come from
    // SaveFilters or SaveFilterOf.
    if (!IsOtherSpelling(f) && filter == SaveFilterOfRow(f)) return f.format;
  }
  return ChartFormat::Jpeg;
}

std::optional<ChartFormat> FormatOfOption(const QString& value) {
  for (const ChartFormatNames& f : kFormats) {
    if (value.compare(Latin1(f.names.option), Qt::CaseInsensitive) == 0) return f.format;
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
  // Both sides are tested because the height reaches zero first: at 0.001 the width 0.64 rounds to
  // 1 but the height 0.48 to 0, so the answer is false. At 0.002 both round to 1.
  return std::lround(kChartWidth * scale) >= 1 && std::lround(kChartHeight * scale) >= 1;
}

}  // namespace numchart
