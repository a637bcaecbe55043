/*
 * Hands a chart to PrintChart as one titled job, with the printer choice left to a callback into
 * the services; a non-empty text coming back is shown as the error.
 */
#include "app/window/chart_printer.h"

#include <utility>

namespace numchart {

ChartPrinter::ChartPrinter(const FormServices& services, QWidget* parent) : services_(services), parent_(parent) {}

void ChartPrinter::Print(const ChartImage& chart, const ChartDate& date) {
  PrintJob job;
  job.title = PrintJobTitle(date);
  job.choosePrinter = [this](const QStringList& printers, const QString& last) {
    return services_.choosePrinter(parent_, printers, last);
  };
  const QString why = PrintChart(*services_.printer, chart, std::move(job));
  if (!why.isEmpty()) services_.showError(parent_, why);
}

}  // namespace numchart
