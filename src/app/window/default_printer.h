#pragma once
// The system's default printer through libcups' public job calls: the chart's
// PDF page on the paper the printer takes by default.
#include <cups/cups.h>

#include <functional>

#include "app/window/print_chart.h"

namespace numchart {

class DefaultPrinterTarget : public PrintTarget {
 public:
  // The destination to print on, owned by the caller once given (freed with
  // cupsFreeDests), or nullptr when there is none.
  using Lookup = std::function<cups_dest_t*()>;
  explicit DefaultPrinterTarget(Lookup lookup = DefaultDestination);
  QString Print(const PdfFor& pdfFor) override;

  static cups_dest_t* DefaultDestination();

 private:
  Lookup lookup_;
};

// The page drawn for paper of width by length hundredths of a millimetre, in
// either orientation: A4, Letter or A5 within 2 mm, else A4.
PdfPage PdfPageOfMedia(int width, int length);

}  // namespace numchart
