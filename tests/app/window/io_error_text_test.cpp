// The error box of a failed file operation: what failed, on which file, and
// the reason in Slovak for the common causes.
#include <QTest>
#include <cerrno>
#include <cstring>

#include "app/window/io_error_text.h"
#include "app/window/window_test_registry.h"
#include "files/io_error.h"

namespace numchart::test {

class IoErrorTextTest : public QObject {
  Q_OBJECT

 private slots:
  void commonCausesHaveSlovakReasonsOthersTheSystemText() {
    const struct {
      int errorNumber;
      QString reason;
    } cases[] = {
        {ENOENT, "súbor alebo priečinok neexistuje"},
        {EACCES, "prístup zamietnutý"},
        {EPERM, "prístup zamietnutý"},
        {ENOSPC, "disk je plný"},
        {EFBIG, "súbor je príliš veľký"},
        {EROFS, "súborový systém je len na čítanie"},
        {EIO, "chyba vstupu/výstupu"},
        {EISDIR, QString::fromLocal8Bit(std::strerror(EISDIR))},
        {ENOTDIR, QString::fromLocal8Bit(std::strerror(ENOTDIR))},
        {EBADF, QString::fromLocal8Bit(std::strerror(EBADF))},
    };
    for (const auto& c : cases) {
      QCOMPARE(IoReasonText(IoError("os.123", c.errorNumber)), c.reason);
    }
    // Only the text known: it is shown as the system gave it.
    QCOMPARE(IoReasonText(IoError("standard output", "Broken pipe")), QStringLiteral("Broken pipe"));
  }

  void saysWhatFailedOnWhichFile() {
    const struct {
      IoError error;
      FileTask task;
      QString text;
    } cases[] = {
        {IoError("vydata.123", ENOENT), FileTask::Run,
         "Výpočet zlyhal pri práci so súborom 'vydata.123'.\nPríčina: súbor alebo priečinok neexistuje."},
        {IoError("os.123", EIO), FileTask::Run,
         "Výpočet zlyhal pri práci so súborom 'os.123'.\nPríčina: chyba vstupu/výstupu."},
        {IoError("/media/usb/graf.jpg", ENOSPC), FileTask::Save,
         "Obrázok sa nepodarilo uložiť do súboru '/media/usb/graf.jpg'.\nPríčina: disk je plný."},
        // A name as the file system holds it, in UTF-8, and with a percent sign.
        {IoError("/tmp/d\xc3\xa1tum 100%1.jpg", EROFS), FileTask::Save,
         QStringLiteral(u"Obrázok sa nepodarilo uložiť do súboru '/tmp/dátum 100%1.jpg'.\n"
                        u"Príčina: súborový systém je len na čítanie.")},
    };
    for (const auto& c : cases) QCOMPARE(IoErrorText(c.error, c.task), c.text);
    // A name with control characters or bytes that are no UTF-8, escaped.
    QCOMPARE(IoErrorText(IoError("/tmp/\x1b]0;x\x07\xff.jpg", EACCES), FileTask::Save),
             QStringLiteral("Obrázok sa nepodarilo uložiť do súboru '/tmp/\\x1b]0;x\\x07\\xff.jpg'.\n"
                            "Príčina: prístup zamietnutý."));
    QCOMPARE(FileTaskFailureText(FileTask::Save, QStringLiteral("a\tb.jpg"), QStringLiteral("PNG encoder: x")),
             QStringLiteral("Obrázok sa nepodarilo uložiť do súboru 'a\\x09b.jpg'.\nPríčina: PNG encoder: x."));
  }

  // A working folder the run may not write: the folder, the reason and what
  // to do; no scratch file's name.
  void readOnlyFolderNamesTheFolderAndWhatToDo() {
    QCOMPARE(ReadOnlyFolderText("/home/jana/Stiahnut\x07", QStringLiteral("prístup zamietnutý")),
             QStringLiteral("Výpočet zlyhal: numchart nemôže zapisovať svoje pracovné súbory do priečinka "
                            "'/home/jana/Stiahnut\\x07'.\nPríčina: prístup zamietnutý.\n"
                            "Spustite numchart v priečinku, do ktorého môžete zapisovať."));
  }

  // numchart-render prints what() on standard error: it stays English.
  void theCommandLineTextStaysTheSystems() {
    const IoError error("os.123", ENOENT);
    QCOMPARE(QString::fromStdString(error.what()), QStringLiteral("os.123: ") + QString::fromLocal8Bit(std::strerror(ENOENT)));
    QCOMPARE(error.errorNumber(), ENOENT);
    QCOMPARE(IoError("x", "text").errorNumber(), 0);
  }
};

NUMCHART_WINDOW_TEST(IoErrorTextTest);

}  // namespace numchart::test

#include "io_error_text_test.moc"
