#pragma once
// Printing the chart: the same PDF page that a saved PDF holds, sized to the
// printer's paper, sent as one job.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/export/chart_format.h"
#include "app/window/chart_date.h"
#include "chart/qt/chart_image.h"

namespace numchart {

// The document for a page size. Throws EncodeError when it cannot.
using PdfFor = std::function<QByteArray(PdfPage)>;

struct PrintJob {
  PdfFor pdfFor;
  QString title;  // the job's name in the printer's queue
  // One of the installed printers, when none is the default, the one chosen
  // last offered first; empty when the user chose none.
  std::function<QString(const QStringList& printers, const QString& last)> choosePrinter;
};

// Where a print job goes.
class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  // One job of the document made for the printer's page: an empty string
  // when it is printed or the user chose no printer, else the reason
  // nothing was printed.
  virtual QString Print(const PrintJob& job) = 0;
};

inline constexpr const char* NoPrinterText = "Nie je nainštalovaná žiadna tlačiareň.";

// The chart's PDF page to target, under the job's title with its chooser.
// Returns an empty string, or the reason it failed.
QString PrintChart(PrintTarget& target, const ChartImage& chart, PrintJob job);

// Any document the job makes (a pair's page), the same way.
QString PrintDocument(PrintTarget& target, const PrintJob& job);

// The job's title: "numchart 29.12.1975", or with a name
// "numchart Jana Nováková, 29.12.1975", from the date as the run took it.
QString PrintJobTitle(const ChartDate& date);

}  // namespace numchart
