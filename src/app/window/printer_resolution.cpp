/*
 * Asks CUPS for a queue's default resolution; a lookup that fails leaves dpi at 0.
 */
#include "app/window/printer_resolution.h"

#include <cups/cups.h>

namespace numchart {

int DefaultPrinterResolution(const QString& printerName) {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  const QByteArray name = printerName.toUtf8();
  int dpi = 0;
  if (cups_dest_t* dest = cupsGetDest(name.constData(), nullptr, count, dests)) {
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
      if (ipp_attribute_t* attr = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
        int yres = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        const int xres = ippGetResolution(attr, 0, &yres, &units);
        // Dots per centimetre are converted and rounded: 118 gives 299.72 + 0.5, cut to 300.
        if (xres > 0) dpi = units == IPP_RES_PER_CM ? static_cast<int>(xres * 2.54 + 0.5) : xres;
      }
      cupsFreeDestInfo(info);
    }
  }
  // Must come last, since dest points into this list.
  cupsFreeDests(count, dests);
  return dpi;
}

}  // namespace numchart
