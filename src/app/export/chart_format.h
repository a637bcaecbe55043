#pragma once
// The file formats a chart is written in and the pages of its PDF, by name.
// Qt Core only: the command line is read without the drawing.
#include <QString>
#include <optional>

namespace numchart {

enum class ChartFormat { Jpeg, Png, Pdf, Svg };

// By the name's extension, in any case; JPEG for every other name.
ChartFormat FormatOfName(const QString& name);
// ".jpg", ".png", ".pdf", ".svg".
QString ExtensionOf(ChartFormat format);

enum class PdfPage { A4, Letter, A5 };

// "A4", "Letter" or "A5" in any case; nothing for another name.
std::optional<PdfPage> PdfPageNamed(const QString& name);

struct ChartFileOptions {
  double scale = 1.0;          // JPEG and PNG only
  PdfPage page = PdfPage::A4;  // PDF only
};

}  // namespace numchart
