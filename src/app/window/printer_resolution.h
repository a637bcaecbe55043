#pragma once
// The resolution a CUPS queue prints at by default, so that the chart's
// margins are the printer's own device pixels rather than Qt's 1200 dpi.
#include <QString>

namespace numchart {

// Dots per inch, or 0 when the queue does not say.
int DefaultPrinterResolution(const QString& printerName);

}  // namespace numchart
