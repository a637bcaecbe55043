#include "app/window/print_chart.h"

#include <QPrintEngine>
#include <QPrinter>

#include "app/window/printer_resolution.h"

namespace numchart {

namespace {

// Qt's print engine key for further CUPS job options, name and value in turn.
constexpr auto kCupsJobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// CUPS turns the job into PostScript for most queues. Its default renderer
// for that makes the chart's letters glyph pictures without their
// characters, so a PDF printer's page has no text to find or select;
// pdftocairo keeps them text.
void KeepTextAsText(QPrinter& printer) {
  QStringList options = printer.printEngine()->property(kCupsJobOptions).toStringList();
  options << QStringLiteral("pdftops-renderer") << QStringLiteral("pdftocairo");
  printer.printEngine()->setProperty(kCupsJobOptions, options);
}

}  // namespace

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
  KeepTextAsText(*printer);
  return printer;
}

std::unique_ptr<QPrinter> PdfFileTarget::Open(QString*) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path_);
  return printer;
}

QString PrintChart(QPrinter& printer, std::span<const DrawnText> draws) {
  printer.setFullPage(false);
  printer.setPageOrientation(QPageLayout::Portrait);
  // The printable area is the page less the printer's own unprintable edges,
  // not less Qt's default margins.
  const QPageLayout layout = printer.pageLayout();
  printer.setPageMargins(layout.minimumMargins(), layout.units());
  const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
  switch (PaintChartPage(printer, page.width(), page.height(), draws)) {
    case PagePainted::NotBegun: return QStringLiteral("Tlac sa nepodarilo zacat.");
    case PagePainted::NotEnded: return QStringLiteral("Tlac sa nepodarilo dokoncit.");
    case PagePainted::Done: break;
  }
  return {};
}

}  // namespace numchart
