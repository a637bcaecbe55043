/*
 * Hands a job to a PrintTarget and turns a failed encoding into text for the user. PrintChart only
 * supplies the page maker and goes on through PrintDocument, so both report failure alike.
 */
#include "app/window/print_chart.h"

#include "app/export/chart_file.h"
#include "app/export/encode_error.h"
#include "numerology/name_letters.h"

namespace numchart {

QString PrintChart(PrintTarget& target, const ChartImage& chart, PrintJob job) {
  // Replaces any pdfFor the caller set. The chart is held by reference and must last until
  // printing returns.
  job.pdfFor = [&chart](PdfPage page) {
    ChartFileOptions options;
    options.page = page;
    return EncodeChart(chart, ChartFormat::Pdf, options);
  };
  return PrintDocument(target, job);
}

QString PrintDocument(PrintTarget& target, const PrintJob& job) {
  try {
    return target.Print(job);
  } catch (const EncodeError& error) {
    return QStringLiteral("Tlač sa nepodarilo začať.\nPríčina: %1.").arg(QString::fromUtf8(error.what()));
  }
}

QString PrintJobTitle(const ChartDate& date) {
  const QString day = QStringLiteral("%1.%2.%3").arg(date.day, date.month, date.year);
  // A name that the run took: the chart shows it.
  if (!FoldName(date.name.toStdString()).letters.empty()) return QStringLiteral("numchart %1, %2").arg(date.name, day);
  return QStringLiteral("numchart ") + day;
}

}  // namespace numchart
