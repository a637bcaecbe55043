#include "app/window/print_chart.h"

#include "app/export/chart_file.h"
#include "app/export/encode_error.h"

namespace numchart {

QString PrintChart(PrintTarget& target, const ChartImage& chart) {
  try {
    return target.Print([&chart](PdfPage page) {
      ChartFileOptions options;
      options.page = page;
      return EncodeChart(chart, ChartFormat::Pdf, options);
    });
  } catch (const EncodeError& error) {
    return QStringLiteral("Tlac sa nepodarilo zacat.\nPricina: %1.").arg(QString::fromUtf8(error.what()));
  }
}

}  // namespace numchart
