/*
 * Turns a failed file operation into the Slovak text of the error box, worded by the task and the
 * error number. IoErrorText picks among three texts: a folder that may not be written, a wait that
 * ran out, and a plain failure naming the file. File and folder names pass through ShownText
 * before they enter a sentence.
 */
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
      return QStringLiteral("súbor alebo priečinok neexistuje");
    case EACCES:
    case EPERM:
      return QStringLiteral("prístup zamietnutý");
    case ENOSPC:
      return QStringLiteral("disk je plný");
    case EFBIG:
      return QStringLiteral("súbor je príliš veľký");
    case EROFS:
      return QStringLiteral("súborový systém je len na čítanie");
    case EIO:
      return QStringLiteral("chyba vstupu/výstupu");
    default:
      return QString::fromLocal8Bit(error.osText());
  }
}

namespace {

// The file's name as it stands on the disk, shown safely.
QString FailureText(FileTask task, std::string_view fileName, const QString& reason) {
  const QString what = task == FileTask::Run ? QStringLiteral("Výpočet zlyhal pri práci so súborom '%1'.")
                                             : QStringLiteral("Obrázok sa nepodarilo uložiť do súboru '%1'.");
  // The reason is appended after the arg call, so a %1 inside it is not taken for a place to fill.
  return what.arg(QString::fromStdString(ShownText(fileName))) + QStringLiteral("\nPríčina: ") + reason + QLatin1Char('.');
}

}  // namespace

QString FileTaskFailureText(FileTask task, const QString& file, const QString& reason) {
  // encodeName gives the name in the bytes the file system uses, the form FailureText takes.
  return FailureText(task, QFile::encodeName(file).toStdString(), reason);
}

QString ReadOnlyFolderText(const std::string& folder, const QString& reason) {
  return QStringLiteral("Výpočet zlyhal: numchart nemôže zapisovať svoje pracovné súbory do priečinka '%1'.\n"
                        "Príčina: %2.\nSpustite numchart v priečinku, do ktorého môžete zapisovať.")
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
    return QStringLiteral("Iný výpočet v priečinku '%1' neskončil do %2 sekúnd.\nSkúste to znova neskôr.")
        .arg(QString::fromStdString(ShownText(error.fileName())))
        .arg(FolderWaitLimit.count());
  }
  return FailureText(task, error.fileName(), IoReasonText(error));
}

}  // namespace numchart
