#include "app/window/io_error_text.h"

#include <QFile>
#include <cerrno>

#include "files/io_error.h"

namespace numchart {

QString IoReasonText(const IoError& error) {
  switch (error.errorNumber()) {
    case ENOENT:
      return QStringLiteral("subor alebo priecinok neexistuje");
    case EACCES:
    case EPERM:
      return QStringLiteral("pristup zamietnuty");
    case ENOSPC:
      return QStringLiteral("disk je plny");
    case EFBIG:
      return QStringLiteral("subor je prilis velky");
    case EROFS:
      return QStringLiteral("suborovy system je len na citanie");
    case EIO:
      return QStringLiteral("chyba vstupu/vystupu");
    default:
      return QString::fromLocal8Bit(error.osText());
  }
}

QString FileTaskFailureText(FileTask task, const QString& file, const QString& reason) {
  const QString what = task == FileTask::Run ? QStringLiteral("Vypocet zlyhal pri praci so suborom '%1'.")
                                             : QStringLiteral("Obrazok sa nepodarilo ulozit do suboru '%1'.");
  return what.arg(file) + QStringLiteral("\nPricina: ") + reason + QLatin1Char('.');
}

QString IoErrorText(const IoError& error, FileTask task) {
  return FileTaskFailureText(task, QFile::decodeName(QByteArray::fromStdString(error.fileName())), IoReasonText(error));
}

}  // namespace numchart
