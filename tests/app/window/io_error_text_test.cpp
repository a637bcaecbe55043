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
        {ENOENT, "subor alebo priecinok neexistuje"},
        {EACCES, "pristup zamietnuty"},
        {EPERM, "pristup zamietnuty"},
        {ENOSPC, "disk je plny"},
        {EFBIG, "subor je prilis velky"},
        {EROFS, "suborovy system je len na citanie"},
        {EIO, "chyba vstupu/vystupu"},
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
         "Vypocet zlyhal pri praci so suborom 'vydata.123'.\nPricina: subor alebo priecinok neexistuje."},
        {IoError("os.123", EIO), FileTask::Run,
         "Vypocet zlyhal pri praci so suborom 'os.123'.\nPricina: chyba vstupu/vystupu."},
        {IoError("/media/usb/graf.jpg", ENOSPC), FileTask::Save,
         "Obrazok sa nepodarilo ulozit do suboru '/media/usb/graf.jpg'.\nPricina: disk je plny."},
        // A name as the file system holds it, in UTF-8, and with a percent sign.
        {IoError("/tmp/d\xc3\xa1tum 100%1.jpg", EROFS), FileTask::Save,
         QStringLiteral(u"Obrazok sa nepodarilo ulozit do suboru '/tmp/dátum 100%1.jpg'.\n"
                        u"Pricina: suborovy system je len na citanie.")},
    };
    for (const auto& c : cases) QCOMPARE(IoErrorText(c.error, c.task), c.text);
    // A name with control characters or bytes that are no UTF-8, escaped.
    QCOMPARE(IoErrorText(IoError("/tmp/\x1b]0;x\x07\xff.jpg", EACCES), FileTask::Save),
             QStringLiteral("Obrazok sa nepodarilo ulozit do suboru '/tmp/\\x1b]0;x\\x07\\xff.jpg'.\n"
                            "Pricina: pristup zamietnuty."));
    QCOMPARE(FileTaskFailureText(FileTask::Save, QStringLiteral("a\tb.jpg"), QStringLiteral("PNG encoder: x")),
             QStringLiteral("Obrazok sa nepodarilo ulozit do suboru 'a\\x09b.jpg'.\nPricina: PNG encoder: x."));
  }

  // A working folder the run may not write: the folder, the reason and what
  // to do; no scratch file's name.
  void readOnlyFolderNamesTheFolderAndWhatToDo() {
    QCOMPARE(ReadOnlyFolderText("/home/jana/Stiahnut\x07", QStringLiteral("pristup zamietnuty")),
             QStringLiteral("Vypocet zlyhal: numchart nemoze zapisovat svoje pracovne subory do priecinka "
                            "'/home/jana/Stiahnut\\x07'.\nPricina: pristup zamietnuty.\n"
                            "Spustite numchart v priecinku, do ktoreho mozete zapisovat."));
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
