#pragma once
// Printing the chart: the same PDF page that a saved PDF holds, sized to the
// printer's paper, sent as one job.
#include <QByteArray>
#include <QString>
#include <functional>

#include "app/export/chart_format.h"
#include "chart/qt/chart_image.h"

namespace numchart {

// Where a print job goes.
class PrintTarget {
 public:
  // The document for a page size. Throws EncodeError when it cannot.
  using PdfFor = std::function<QByteArray(PdfPage)>;

  virtual ~PrintTarget() = default;
  // One job of the document made for the printer's page: an empty string,
  // or the reason nothing was printed.
  virtual QString Print(const PdfFor& pdfFor) = 0;
};

inline constexpr const char* NoPrinterText = "Nie je nainstalovana ziadna tlaciaren.";

// The chart's PDF page to target. Returns an empty string, or the reason it
// failed.
QString PrintChart(PrintTarget& target, const ChartImage& chart);

}  // namespace numchart
