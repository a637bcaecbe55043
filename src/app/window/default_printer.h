#pragma once
// The system's default printer through libcups' public job calls: the chart's
// PDF page on the paper the printer takes by default. Where printers are
// installed but none is the default, the user chooses one.
#include <cups/cups.h>

#include <QStringList>
#include <functional>

#include "app/window/print_chart.h"

namespace numchart {

class DefaultPrinterTarget : public PrintTarget {
 public:
  // The destination to print on, owned by the caller once given (freed with
  // cupsFreeDests), or nullptr when there is none: the default one for an
  // empty name, else the one named.
  using Lookup = std::function<cups_dest_t*(const QString& name)>;
  // The names of every installed printer.
  using Installed = std::function<QStringList()>;
  explicit DefaultPrinterTarget(Lookup lookup = Destination, Installed installed = InstalledPrinters);
  QString Print(const PrintJob& job) override;

  static cups_dest_t* Destination(const QString& name);
  static QStringList InstalledPrinters();

 private:
  Lookup lookup_;
  Installed installed_;
  QString chosen_;  // offered first the next time the user chooses
};

// The page drawn for paper of width by length hundredths of a millimetre, in
// either orientation: A4, Letter or A5 within 2 mm, else A4.
PdfPage PdfPageOfMedia(int width, int length);

}  // namespace numchart
