#pragma once
// Printing the chart: the upper half of one portrait page.
#include <QPrinterInfo>
#include <QString>
#include <functional>
#include <memory>
#include <span>

#include "app/export/chart_page.h"
#include "chart/recording_canvas.h"

class QPrinter;

namespace numchart {

// Where a print job goes. Open gives a printer ready for one job, or nullptr
// with the reason in *why.
class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  virtual std::unique_ptr<QPrinter> Open(QString* why) = 0;
};

// The system's default printer (CUPS).
class DefaultPrinterTarget : public PrintTarget {
 public:
  using Lookup = std::function<QPrinterInfo()>;
  explicit DefaultPrinterTarget(Lookup lookup = &QPrinterInfo::defaultPrinter);
  std::unique_ptr<QPrinter> Open(QString* why) override;

 private:
  Lookup lookup_;
};

// A PDF file instead of paper.
class PdfFileTarget : public PrintTarget {
 public:
  explicit PdfFileTarget(QString path) : path_(std::move(path)) {}
  std::unique_ptr<QPrinter> Open(QString* why) override;

 private:
  QString path_;
};

inline constexpr const char* NoPrinterText = "Nie je nainstalovana ziadna tlaciaren.";

// One job with one page: portrait, the chart drawn as vectors and stretched
// into PrintRect of the printable area. Returns an empty string, or the
// reason it failed.
QString PrintChart(QPrinter& printer, std::span<const DrawnText> draws);

}  // namespace numchart
