#pragma once
// The file formats a chart is written in and the pages of its PDF, by name.
// Qt Core only: the command line is read without the drawing.
#include <QString>
#include <QStringList>
#include <optional>

namespace numchart {

enum class ChartFormat { Jpeg, Png, Pdf, Svg };

// By the name's extension, in any case; JPEG for every other name.
ChartFormat FormatOfName(const QString& name);
// By the name's extension, in any case (".jpeg" too); nothing for a name
// whose extension names no format a chart is written in.
std::optional<ChartFormat> FormatOfExtension(const QString& name);
// ".jpg", ".png", ".pdf", ".svg".
QString ExtensionOf(ChartFormat format);
// The extension of a file name when it names no format numchart writes
// (".webp"); empty for a known one and for a name without one. The
// extension follows the last dot of the name's last part, holds a letter
// and is not the whole of that part (".chart" and "chart.1975" have none).
QString UnwrittenExtensionOf(const QString& name);
// The extensions numchart writes, for messages: ".jpg (or .jpeg), .png, ...".
QString WrittenExtensions();
// The save dialog's filters in the table's order ("Obrázok JPEG (*.jpg
// *.jpeg)", ...), the filter of one format, and the format of one filter;
// JPEG for any other text.
QStringList SaveFilters();
QString SaveFilterOf(ChartFormat format);
ChartFormat FormatOfSaveFilter(const QString& filter);
// A --format value in any case ("jpeg" for "jpg" too); nothing for another.
std::optional<ChartFormat> FormatOfOption(const QString& value);

enum class PdfPage { A4, Letter, A5 };

// "A4", "Letter" or "A5" in any case; nothing for another name.
std::optional<PdfPage> PdfPageNamed(const QString& name);

struct ChartFileOptions {
  double scale = 1.0;          // JPEG and PNG only
  PdfPage page = PdfPage::A4;  // PDF only
};

// Whether a picture at scale times 640 by 480, rounded, has a pixel at all.
bool ScaleGivesAPicture(double scale);

}  // namespace numchart
