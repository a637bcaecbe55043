/*
 * Sends finished bytes to standard output or to a file, and turns raw input and exceptions into
 * message text. Both forms of Shown meet in the byte form, which ErrorText also uses for the file
 * name of an IoError.
 */
#include "app/cli/output_file.h"

#include <QFile>
#include <cerrno>
#include <cstdio>

#include "files/io_error.h"
#include "files/shown_text.h"
#include "files/whole_file.h"

namespace numchart::cli {

void WriteOutput(const QString& path, const QByteArray& bytes) {
  if (path == QLatin1String("-")) {
    // Standard output is buffered, so fwrite can accept every byte while the write itself fails
    // later; the flush brings that failure out here, while errno can still be reported.
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) !=
            static_cast<std::size_t>(bytes.size()) ||
        std::fflush(stdout) != 0) {
      throw IoError("standard output", errno);
    }
    return;
  }
  // No flush to the disk per file: a batch writes thousands of them, and the
  // rename alone already keeps every output whole or old.
  WriteFileWhole(QFile::encodeName(path).toStdString(),
                 std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), Durability::Renamed);
}

void Print(std::FILE* stream, const QString& text) {
  const QByteArray b = text.toUtf8();
  std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), stream);
}

QString Shown(const QByteArray& raw) {
  return QString::fromStdString(ShownText(std::string_view(raw.constData(), static_cast<std::size_t>(raw.size()))));
}

QString Shown(const QString& text) { return Shown(text.toUtf8()); }

QString ErrorText(const std::exception& error) {
  // IoError is tested first because its name and system text are decoded separately.
  if (const auto* io = dynamic_cast<const IoError*>(&error)) {
    return Shown(QByteArray::fromStdString(io->fileName())) + QStringLiteral(": ") + QString::fromLocal8Bit(io->osText());
  }
  return QString::fromUtf8(error.what());
}

}  // namespace numchart::cli
