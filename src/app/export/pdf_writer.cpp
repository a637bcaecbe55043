#include "app/export/pdf_writer.h"

#include <QBuffer>
#include <QPdfWriter>

#include "app/export/chart_page.h"
#include "app/export/encode_error.h"

namespace numchart {

QByteArray EncodePdf(std::span<const DrawnText> draws, const QPageSize& pageSize) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("numchart"));
    writer.setTitle(QStringLiteral("numchart"));
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    if (!PaintChartPage(writer, writer.width(), writer.height(), draws)) {
      throw EncodeError("PDF writer: the page could not be written");
    }
  }
  return bytes;
}

}  // namespace numchart
