#include "app/cli/output_file.h"

#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/run/io_error.h"

namespace numchart::cli {

void WriteOutput(const QString& path, const QByteArray& bytes) {
  if (path == QLatin1String("-")) {
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) !=
            static_cast<std::size_t>(bytes.size()) ||
        std::fflush(stdout) != 0) {
      throw IoError("standard output", std::strerror(errno));
    }
    return;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    throw IoError(path.toStdString(), reason.toStdString());
  }
}

}  // namespace numchart::cli
