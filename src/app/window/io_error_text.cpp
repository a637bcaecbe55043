#include "app/window/io_error_text.h"

#include <QFile>
#include <cerrno>
#include <string_view>

#include "files/folder_lock.h"
#include "files/io_error.h"
#include "files/shown_text.h"
#include "files/working_folder.h"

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

namespace {

// The file's name as it stands on the disk, shown safely.
QString FailureText(FileTask task, std::string_view fileName, const QString& reason) {
  const QString what = task == FileTask::Run ? QStringLiteral("Vypocet zlyhal pri praci so suborom '%1'.")
                                             : QStringLiteral("Obrazok sa nepodarilo ulozit do suboru '%1'.");
  return what.arg(QString::fromStdString(ShownText(fileName))) + QStringLiteral("\nPricina: ") + reason + QLatin1Char('.');
}

}  // namespace

QString FileTaskFailureText(FileTask task, const QString& file, const QString& reason) {
  return FailureText(task, QFile::encodeName(file).toStdString(), reason);
}

QString ReadOnlyFolderText(const std::string& folder, const QString& reason) {
  return QStringLiteral("Vypocet zlyhal: numchart nemoze zapisovat svoje pracovne subory do priecinka '%1'.\n"
                        "Pricina: %2.\nSpustite numchart v priecinku, do ktoreho mozete zapisovat.")
      .arg(QString::fromStdString(ShownText(folder)), reason);
}

QString IoErrorText(const IoError& error, FileTask task) {
  const int err = error.errorNumber();
  // The scratch files are the run's business: the user can only choose
  // another folder.
  if (task == FileTask::Run && err != EWOULDBLOCK && !WorkingFolderWritable()) {
    return ReadOnlyFolderText(WorkingFolderName(), IoReasonText(error));
  }
  if (task == FileTask::Run && err == EWOULDBLOCK) {
    return QStringLiteral("Iny vypocet v priecinku '%1' neskoncil do %2 sekund.\nSkuste to znova neskor.")
        .arg(QString::fromStdString(ShownText(error.fileName())))
        .arg(FolderWaitLimit.count());
  }
  return FailureText(task, error.fileName(), IoReasonText(error));
}

}  // namespace numchart
