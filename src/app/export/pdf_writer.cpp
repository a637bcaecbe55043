/*
 * Turns one chart's recorded draws into a single portrait PDF page in memory. EncodePdf prepares
 * the writer and leaves the painting to PaintChartPage; PageSizeOf gives the paper size for a page
 * option.
 */
#include "app/export/pdf_writer.h"

#include <QBuffer>
#include <QPdfWriter>

#include "app/export/chart_page.h"
#include "app/export/encode_error.h"

namespace numchart {

QPageSize PageSizeOf(PdfPage page) {
  switch (page) {
    case PdfPage::A4: return QPageSize(QPageSize::A4);
    case PdfPage::Letter: return QPageSize(QPageSize::Letter);
    case PdfPage::A5: return QPageSize(QPageSize::A5);
  }
  // Reached only by a value outside the enumerators listed above.
  return QPageSize(QPageSize::A4);
}


QByteArray EncodePdf(std::span<const DrawnText> draws, const QPageSize& pageSize) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("numchart"));
    writer.setTitle(QStringLiteral("numchart"));
    // Resolution and layout are set before width() and height() are read, since both sizes depend
    // on them.
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    if (!PaintChartPage(writer, writer.width(), writer.height(), draws)) {
      throw EncodeError("PDF writer: the page could not be written");
    }
  }
  return bytes;
}

}  // namespace numchart
