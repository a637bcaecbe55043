// Every file operation of a run and of a save fails in turn: the window shows
// the error box, stays where it was (date entry on the clean background for
// a run, the unchanged chart for a save), keeps the old file whole, and the
// next run or save completes without leaving a scratch or temporary file. A
// save whose encoder fails shows the encoder's own text in the error box.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/export/encode_faults.h"
#include "app/export/jpeg_writer.h"
#include "files/file_faults.h"
#include "app/window/chart_view.h"
#include "app/window/form_fixture.h"
#include "app/window/window_test_registry.h"

namespace numchart::test {

namespace {

QStringList FilesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

// Every planted fault is the plain input/output error, on one of the run's
// scratch files, on the working folder it locks, or on the saved picture.
const QRegularExpression kRunIoText(QStringLiteral(
    "^Výpočet zlyhal pri práci so súborom '(os\\.123|vydata\\.123|hodina\\.dat|/[^']+)'\\.\nPríčina: chyba vstupu/výstupu\\.$"));
QString SaveIoText(const QString& path) {
  return QStringLiteral("Obrázok sa nepodarilo uložiť do súboru '%1'.\nPríčina: chyba vstupu/výstupu.").arg(path);
}

}  // namespace

class FaultTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    file_faults::Reset();
    encode_faults::Reset();
  }

  void everyFailingRunOperationLeavesDateEntryOnTheCleanBackground() {
    FormFixture fx;
    QVERIFY(fx.activeOk);
    TForm1& form = *fx.form;
    file_faults::Reset();
    fx.runWithEnter("29", "12", "1975");
    QCOMPARE(ShownRow(form), Row::Chart);
    const std::int64_t operations = file_faults::Count();
    QVERIFY(operations > 0);
    QImage chart = form.Image->image();
    QVERIFY(chart != form.Basic_image->image());

    for (std::int64_t n = 1; n <= operations; ++n) {
      const QByteArray at = QByteArray::number(qlonglong(n));
      QTest::mouseClick(form.Novy, Qt::LeftButton);
      QVERIFY2(form.Image->image() == chart, at);  // the last chart stays until the next run
      file_faults::Arm(n);
      QTest::mouseClick(form.Spust, Qt::LeftButton);
      file_faults::Disarm();
      QVERIFY2(fx.recorded.errors.size() == 1, at);
      const QString error = fx.recorded.errors.takeFirst();
      QVERIFY2(kRunIoText.match(error).hasMatch(), qPrintable(at + ": " + error));
      QVERIFY2(ShownRow(form) == Row::DateEntry, at);
      QVERIFY2(form.Image->image() == form.Basic_image->image(), at);

      QTest::mouseClick(form.Spust, Qt::LeftButton);
      QVERIFY2(fx.recorded.errors.isEmpty(), at);
      QVERIFY2(ShownRow(form) == Row::Chart, at);
      chart = form.Image->image();
      QVERIFY2(chart != form.Basic_image->image(), at);
      QVERIFY2(FilesIn(fx.path(".")).isEmpty(), qPrintable(at + ": " + FilesIn(fx.path(".")).join(' ')));
    }
  }

  void everyFailingSaveOperationKeepsTheChartAndTheOldFile() {
    FormFixture fx;
    QVERIFY(fx.activeOk);
    TForm1& form = *fx.form;
    fx.runWithEnter("29", "12", "1975");
    QCOMPARE(ShownRow(form), Row::Chart);
    const QImage chart = form.Image->image();
    const QString target = fx.path("chart.jpg");
    const QByteArray old("old picture, not to be lost");

    Write(target, old);  // counted as a save that replaces a file, as every one below
    file_faults::Reset();
    fx.recorded.saveAnswers << target;
    QTest::mouseClick(form.Uloz, Qt::LeftButton);
    const std::int64_t operations = file_faults::Count();
    QVERIFY(operations > 0);
    const QByteArray jpeg = Read(target);
    QCOMPARE(jpeg, EncodeJpeg(chart));

    for (std::int64_t n = 1; n <= operations; ++n) {
      const QByteArray at = QByteArray::number(qlonglong(n));
      Write(target, old);
      file_faults::Arm(n);
      fx.recorded.saveAnswers << target;
      QTest::mouseClick(form.Uloz, Qt::LeftButton);
      file_faults::Disarm();
      QVERIFY2(fx.recorded.errors.size() == 1, at);
      QCOMPARE(fx.recorded.errors.takeFirst(), SaveIoText(target));
      QVERIFY2(ShownRow(form) == Row::Chart, at);
      QVERIFY2(form.Image->image() == chart, at);
      // The last operation flushes the folder after the rename.
      QVERIFY2(Read(target) == (n == operations ? jpeg : old), at);
      QVERIFY2(FilesIn(fx.path(".")) == QStringList{"chart.jpg"}, qPrintable(FilesIn(fx.path(".")).join(' ')));

      fx.recorded.saveAnswers << target;
      QTest::mouseClick(form.Uloz, Qt::LeftButton);
      QVERIFY2(fx.recorded.errors.isEmpty(), at);
      QVERIFY2(Read(target) == jpeg, at);
    }
  }

  void everyFailingEncoderStepShowsItsTextAndKeepsTheChartAndTheOldFile() {
    FormFixture fx;
    QVERIFY(fx.activeOk);
    TForm1& form = *fx.form;
    fx.runWithEnter("29", "12", "1975");
    const QImage chart = form.Image->image();
    const QString target = fx.path("chart.jpg");
    const QByteArray old("old picture, not to be lost");

    encode_faults::Reset();
    fx.recorded.saveAnswers << target;
    QTest::mouseClick(form.Uloz, Qt::LeftButton);
    const std::int64_t steps = encode_faults::Count();
    QVERIFY(steps >= 3);
    for (std::int64_t n = 1; n <= steps; ++n) {
      const QByteArray at = QByteArray::number(qlonglong(n));
      Write(target, old);
      encode_faults::Arm(n);
      fx.recorded.saveAnswers << target;
      QTest::mouseClick(form.Uloz, Qt::LeftButton);
      encode_faults::Disarm();
      QVERIFY2(fx.recorded.errors.size() == 1, at);
      QVERIFY2(fx.recorded.errors.takeFirst() ==
                   QStringLiteral("Obrázok sa nepodarilo uložiť do súboru '%1'.\nPríčina: JPEG encoder: "
                                  "Insufficient memory (case 10).")
                       .arg(target),
               at);
      QVERIFY2(ShownRow(form) == Row::Chart, at);
      QVERIFY2(form.Image->image() == chart, at);
      QVERIFY2(Read(target) == old, at);
      QVERIFY2(FilesIn(fx.path(".")) == QStringList{"chart.jpg"}, qPrintable(FilesIn(fx.path(".")).join(' ')));
    }
    encode_faults::Reset();
  }
};

NUMCHART_WINDOW_TEST(FaultTest);

}  // namespace numchart::test

#include "fault_test.moc"
