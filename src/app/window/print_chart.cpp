#include "app/window/print_chart.h"

#include <QPainter>
#include <QPrinter>

#include "app/window/printer_resolution.h"

namespace numchart {

QRect PrintRect(int pageWidth, int pageHeight) {
  const int left = 150, top = 150;
  const int right = pageWidth - 150, bottom = pageHeight / 2 - 150;
  return QRect(left, top, right - left, bottom - top);
}

DefaultPrinterTarget::DefaultPrinterTarget(Lookup lookup) : lookup_(std::move(lookup)) {}

std::unique_ptr<QPrinter> DefaultPrinterTarget::Open(QString* why) {
  const QPrinterInfo info = lookup_();
  if (info.isNull()) {
    *why = QString::fromLatin1(NoPrinterText);
    return nullptr;
  }
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  if (!printer->isValid()) {
    *why = QStringLiteral("Tlaciaren %1 sa neda pouzit.").arg(info.printerName());
    return nullptr;
  }
  if (const int dpi = DefaultPrinterResolution(info.printerName()); dpi > 0) printer->setResolution(dpi);
  return printer;
}

std::unique_ptr<QPrinter> PdfFileTarget::Open(QString*) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path_);
  return printer;
}

QString PrintChart(QPrinter& printer, const QImage& chart) {
  printer.setFullPage(false);
  printer.setPageOrientation(QPageLayout::Portrait);
  // The printable area is the page less the printer's own unprintable edges,
  // not less Qt's default margins.
  const QPageLayout layout = printer.pageLayout();
  printer.setPageMargins(layout.minimumMargins(), layout.units());
  const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
  const QRect target = PrintRect(page.width(), page.height());
  QPainter painter;
  if (!painter.begin(&printer)) return QStringLiteral("Tlac sa nepodarilo zacat.");
  painter.drawImage(target, chart);
  if (!painter.end()) return QStringLiteral("Tlac sa nepodarilo dokoncit.");
  return {};
}

}  // namespace numchart
