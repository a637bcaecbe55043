/*
 * Pins the mapping between chart formats and the text that names them, with fixed tables for file
 * names and options and a round trip for filters and extensions. The checks share no state, and a
 * failed expectation does not stop the later ones.
 */
#include "app/export/chart_format.h"

#include <gtest/gtest.h>

namespace numchart {
namespace {

// Every way of naming a format agrees: a file name's extension, the save
// dialog's filter and --format, ".jpeg" and "jpeg" with JPEG's own.
TEST(ChartFormatNames, EachSpellingNamesItsFormatEveryWay) {
  const struct {
    const char* fileName;
    std::optional<ChartFormat> byExtension;
    // Empty both for a known extension and for none at all; "chart.jpeg.gif" gives ".gif", as only
    // the last suffix counts.
    const char* unwritten;  // what UnwrittenExtensionOf says
  } names[] = {
      {"chart.jpg", ChartFormat::Jpeg, ""},
      {"chart.jpeg", ChartFormat::Jpeg, ""},
      {"CHART.JPEG", ChartFormat::Jpeg, ""},
      {"chart.Png", ChartFormat::Png, ""},
      {"chart.pdf", ChartFormat::Pdf, ""},
      {"chart.svg", ChartFormat::Svg, ""},
      {"chart.jpeg.gif", std::nullopt, ".gif"},
      {"chart.webp", std::nullopt, ".webp"},
      {"chart", std::nullopt, ""},
  };
  for (const auto& n : names) {
    const QString name = QString::fromLatin1(n.fileName);
    EXPECT_EQ(FormatOfExtension(name), n.byExtension) << n.fileName;
    // An unknown or missing extension falls back to JPEG here, while FormatOfExtension gives
    // nullopt.
    EXPECT_EQ(FormatOfName(name), n.byExtension.value_or(ChartFormat::Jpeg)) << n.fileName;
    EXPECT_EQ(UnwrittenExtensionOf(name).toStdString(), n.unwritten) << n.fileName;
  }

  const struct {
    const char* option;
    std::optional<ChartFormat> format;
  } options[] = {
      {"jpg", ChartFormat::Jpeg}, {"JPEG", ChartFormat::Jpeg}, {"png", ChartFormat::Png},
      {"Pdf", ChartFormat::Pdf},  {"svg", ChartFormat::Svg},   {"gif", std::nullopt},
      {"", std::nullopt},
  };
  // Options carry no dot and ignore case; "gif" and the empty string give nullopt, with no JPEG
  // fallback.
  for (const auto& o : options) EXPECT_EQ(FormatOfOption(QString::fromLatin1(o.option)), o.format) << o.option;

  EXPECT_EQ(WrittenExtensions().toStdString(), ".jpg (or .jpeg), .png, .pdf or .svg");
  EXPECT_EQ(SaveFilters(), (QStringList{QStringLiteral(u"Obrázok JPEG (*.jpg *.jpeg)"), QStringLiteral(u"Obrázok PNG (*.png)"),
                                        QStringLiteral(u"Dokument PDF (*.pdf)"), QStringLiteral(u"Obrázok SVG (*.svg)")}));
  // A format added to the enum must be added to this list by hand, or its round trip goes
  // unchecked.
  for (ChartFormat format : {ChartFormat::Jpeg, ChartFormat::Png, ChartFormat::Pdf, ChartFormat::Svg}) {
    EXPECT_EQ(FormatOfSaveFilter(SaveFilterOf(format)), format);
    EXPECT_EQ(FormatOfExtension(QStringLiteral("chart") + ExtensionOf(format)), format);
  }
  // The round trip would also pass with ".jpeg", so the preferred spelling is pinned separately.
  EXPECT_EQ(ExtensionOf(ChartFormat::Jpeg).toStdString(), ".jpg");
}

}  // namespace
}  // namespace numchart
