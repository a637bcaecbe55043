// The chart saver on its own, through FormServices alone: which names get
// numchart's question before they are replaced, and what the dialog offers.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "app/window/chart_saver.h"
#include "app/window/window_test_registry.h"
#include "support/fifo_reader.h"

namespace numchart::test {

namespace {

// The dialog answers with one name; every question and box is recorded.
struct SaverDesk {
  QString answer;
  QStringList questions, errors, offered;
  bool replace = true;

  FormServices Services() {
    FormServices services;
    services.askSaveName = [this](QWidget*, const SaveChoice& offer) {
      offered << offer.name;
      return SaveChoice{std::exchange(answer, QString()), SaveFilterOf(ChartFormat::Jpeg)};
    };
    services.askReplace = [this](QWidget*, const QString& path) {
      questions << path;
      return replace;
    };
    services.showError = [this](QWidget*, const QString& text) { errors << text; };
    return services;
  }
};

const ChartDate kDate{QStringLiteral("29"), QStringLiteral("12"), QStringLiteral("1975")};

}  // namespace

class ChartSaverTest : public QObject {
  Q_OBJECT

 private slots:
  // Only a regular file that stands there is replaced, so only it is asked
  // about; a FIFO and a device are written into, with no question.
  void onlyARegularFileGetsTheReplaceQuestion() {
    enum Kind { Absent, RegularFile, Fifo, Device };
    const struct {
      const char* what;
      Kind kind;
      bool asked;
    } cases[] = {
        {"a new name", Absent, false},
        {"a file that stands there", RegularFile, true},
        {"a FIFO with a reader", Fifo, false},
        {"a link to a character device", Device, false},
    };
    for (const auto& c : cases) {
      QTemporaryDir dir;
      QString path = dir.filePath(QStringLiteral("graf.jpg"));
      std::optional<testing_support::FifoReader> reader;
      if (c.kind == RegularFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
      }
      if (c.kind == Fifo) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        reader.emplace(QFile::encodeName(path).toStdString());
        QVERIFY(reader->ok());
      }
      if (c.kind == Device) QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
      SaverDesk desk;
      desk.answer = path;
      const FormServices services = desk.Services();
      ChartSaver saver(services, nullptr);
      saver.Save(ChartImage(), kDate);
      QVERIFY2(desk.errors.isEmpty(), qPrintable(QLatin1String(c.what) + ": " + desk.errors.join(' ')));
      QVERIFY2(desk.questions == (c.asked ? QStringList{path} : QStringList{}), c.what);
      if (reader) QVERIFY2(reader->Finish().rfind("\xff\xd8\xff", 0) == 0, c.what);  // JPEG data came
      if (c.kind == Absent || c.kind == RegularFile) {
        QVERIFY2(QFileInfo(path).size() > 3, c.what);  // the picture, not the old text
      }
    }
  }

  // Nie keeps the file and opens the dialog again on the name chosen.
  void nieAsksForAnotherName() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graf.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
    file.close();
    SaverDesk desk;
    desk.answer = path;
    desk.replace = false;
    const FormServices services = desk.Services();
    ChartSaver saver(services, nullptr);
    saver.Save(ChartImage(), kDate);  // Nie, then the dialog cancelled
    QCOMPARE(desk.questions, QStringList{path});
    QCOMPARE(desk.offered.size(), 2);
    QCOMPARE(desk.offered.value(1), path);
    QCOMPARE(QFileInfo(path).size(), qint64(3));
  }
};

NUMCHART_WINDOW_TEST(ChartSaverTest);

}  // namespace numchart::test

#include "chart_saver_test.moc"
