#pragma once
// Printing the chart: the upper half of one portrait page.
#include <QImage>
#include <QPrinterInfo>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace numchart {

// The target rectangle on a printable area of pageWidth by pageHeight device
// pixels: from (150, 150) to (pageWidth - 150, pageHeight / 2 - 150), the far
// edges exclusive.
QRect PrintRect(int pageWidth, int pageHeight);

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

// One job with one page: portrait, the chart stretched into PrintRect of the
// printable area. Returns an empty string, or the reason it failed.
QString PrintChart(QPrinter& printer, const QImage& chart);

}  // namespace numchart
