// A batch file's line on any bytes in any encoding, up to lines of megabytes:
// ParseBatchLine gives nothing, an error text or a date within the field
// lengths, and the file name built for a date stays inside the output folder.
// The first byte picks the encoding, the second how often the rest repeats.
#include <QDir>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "app/cli/batch.h"
#include "app/cli/options.h"

using namespace numchart::cli;

namespace {

QString Decoded(std::uint8_t encoding, const char* bytes, qsizetype size) {
  switch (encoding % 4) {
    case 0:
      return QString::fromUtf8(bytes, size);
    case 1:
      return QString::fromLatin1(bytes, size);
    case 2:
      return QString::fromLocal8Bit(bytes, size);
    default:
      return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes), size / 2);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const QString piece = Decoded(data[0], reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
  // The line as the batch reads it: bytes, UTF-8 when they are text.
  const QByteArray line = piece.toUtf8().repeated(1 + data[1]);
  const BatchLine parsed = ParseBatchLine(line, 2026);
  if (!parsed.date) return 0;
  if (!parsed.error.isEmpty()) std::abort();
  const BatchDate& d = *parsed.date;
  if (!CheckFieldLengths(d.day, d.month, d.year).isEmpty()) std::abort();
  const QDir out(QStringLiteral("/charts/out"));
  for (numchart::ChartFormat format : {numchart::ChartFormat::Jpeg, numchart::ChartFormat::Svg}) {
    for (int lineNumber : {1, 9999, 2147483647}) {
      const QString name = BatchFileName(lineNumber, d, numchart::ExtensionOf(format));
      if (name.isEmpty() || name.contains('/') || name.contains(QChar(0)) || name == "." || name == "..") std::abort();
      if (!QDir::cleanPath(out.filePath(name)).startsWith(QStringLiteral("/charts/out/"))) std::abort();
    }
  }
  return 0;
}
