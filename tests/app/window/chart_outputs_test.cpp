// Printing and saving the chart from the chart state.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QImageReader>
#include <QPushButton>
#include <QRegularExpression>

#include "app/export/chart_page.h"
#include "app/window/chart_view.h"
#include "app/window/form_fixture.h"
#include "app/window/default_printer.h"
#include "app/window/print_chart.h"
#include "app/window/save_name.h"
#include "app/window/window_test_registry.h"
#include "chart/chart_svg.h"

#include <sys/stat.h>

namespace numchart::test {

namespace {

int PdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
  return int(QString::fromLatin1(file.readAll()).count(page));
}

// Each job goes to a PDF file of its own, made for the page this printer
// takes, so that jobs can be counted and read.
class NumberedPdfTarget : public PrintTarget {
 public:
  NumberedPdfTarget(QString stem, PdfPage page) : stem_(std::move(stem)), page_(page) {}
  QString Print(const PdfFor& pdfFor) override {
    QFile file(QStringLiteral("%1-%2.pdf").arg(stem_).arg(++jobs));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdfFor(page_)) < 0) return file.errorString();
    return {};
  }
  int jobs = 0;

 private:
  QString stem_;
  PdfPage page_;
};

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished();
  return QString::fromUtf8(process.readAllStandardOutput());
}

QImage Decoded(const QString& path) {
  QImageReader reader(path);
  if (reader.format() != "jpeg") return {};
  return reader.read();
}

}  // namespace

class ChartOutputsTest : public QObject {
  Q_OBJECT

 private slots:
  void saveNameGetsJpgUnlessItHasAThreeLetterExtension() {
    const struct {
      const char* chosen;
      const char* saved;
    } cases[] = {
        {"chart", "chart.jpg"},
        {"chart.jpg", "chart.jpg"},
        {"chart.bmp", "chart.bmp"},
        {"chart.jpeg", "chart.jpeg.jpg"},
        {"ab", "ab.jpg"},
        {".jpg", ".jpg"},
        {"/tmp/dir.x/chart", "/tmp/dir.x/chart.jpg"},
    };
    for (const auto& c : cases) QCOMPARE(SaveName(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.saved));
  }

  void printRectangleIsTheUpperHalfWithMargins() {
    const QRect r = PrintRect(4960, 7016);
    QCOMPARE(r.left(), 150);
    QCOMPARE(r.top(), 150);
    QCOMPARE(r.left() + r.width(), 4810);
    QCOMPARE(r.top() + r.height(), 3358);
    const QRect odd = PrintRect(1000, 1001);  // the height halves rounding down
    QCOMPARE(odd.top() + odd.height(), 350);
  }

  void eachPrintClickIsOneJobOfOnePage() {
    FormFixture probe;  // only for its scratch directory
    const auto target = std::make_shared<NumberedPdfTarget>(probe.path(QStringLiteral("job")), PdfPage::A4);
    FormFixture fx([&](FormServices& s) { s.printer = target; });
    fx.runWithEnter("29", "12", "1975");
    QTest::mouseClick(fx.form->Tlac, Qt::LeftButton);
    QTest::mouseClick(fx.form->Tlac, Qt::LeftButton);
    QCOMPARE(target->jobs, 2);
    QCOMPARE(PdfPageCount(probe.path(QStringLiteral("job-1.pdf"))), 1);
    QCOMPARE(PdfPageCount(probe.path(QStringLiteral("job-2.pdf"))), 1);
    QVERIFY(fx.recorded.errors.isEmpty());
    QCOMPARE(QApplication::focusWidget(), fx.form->Tlac);
    QVERIFY(fx.form->Novy->isVisible());
  }

  // The paper a printer takes by default, in hundredths of a millimetre, and
  // the page drawn for it.
  void printedPageFollowsThePrintersPaper() {
    const struct {
      int width, length;
      PdfPage page;
    } cases[] = {
        {21000, 29700, PdfPage::A4},     {20990, 29704, PdfPage::A4},  // A4 from a PPD's points
        {29700, 21000, PdfPage::A4},     {21590, 27940, PdfPage::Letter}, {14800, 21000, PdfPage::A5},
        {21590, 35560, PdfPage::A4},     {10160, 15240, PdfPage::A4},  // Legal and a photo card: A4
        {0, 0, PdfPage::A4},
    };
    for (const auto& c : cases) QCOMPARE(PdfPageOfMedia(c.width, c.length), c.page);
  }

  void noDefaultPrinterGivesAClearErrorAndNoJob() {
    FormFixture fx([](FormServices& s) { s.printer = std::make_shared<DefaultPrinterTarget>([] { return nullptr; }); });
    fx.runWithEnter("29", "12", "1975");
    QTest::mouseClick(fx.form->Tlac, Qt::LeftButton);
    QCOMPARE(fx.recorded.errors, QStringList{QString::fromLatin1(NoPrinterText)});
    QVERIFY(fx.form->Tlac->isVisible());
  }

  // A destination whose server does not answer.
  void unusablePrinterGivesAClearErrorAndNoJob() {
    const auto unreachable = [] {
      cups_dest_t* dests = nullptr;
      cupsAddDest("nowhere", nullptr, 0, &dests);
      dests->num_options = cupsAddOption("printer-uri-supported", "ipp://127.0.0.1:1/printers/nowhere",
                                         dests->num_options, &dests->options);
      return dests;
    };
    FormFixture fx([&](FormServices& s) { s.printer = std::make_shared<DefaultPrinterTarget>(unreachable); });
    fx.runWithEnter("29", "12", "1975");
    QTest::mouseClick(fx.form->Tlac, Qt::LeftButton);
    QCOMPARE(fx.recorded.errors, QStringList{QStringLiteral("Tlaciaren nowhere sa neda pouzit.")});
    QVERIFY(fx.form->Tlac->isVisible());
  }

  void saveWritesAJpegAndRemembersTheName() {
    FormFixture fx;
    fx.runWithEnter("29", "12", "1975");
    const QString chosen = fx.path(QStringLiteral("chart"));
    fx.recorded.saveAnswers = {chosen, QString()};
    QTest::mouseClick(fx.form->Uloz, Qt::LeftButton);
    const QImage saved = Decoded(chosen + QStringLiteral(".jpg"));
    QCOMPARE(saved.size(), QSize(640, 480));
    QVERIFY(!QFile::exists(chosen));

    // Cancel: nothing written, nothing said; the dialog offered the last name.
    QFile::remove(chosen + QStringLiteral(".jpg"));
    QTest::mouseClick(fx.form->Uloz, Qt::LeftButton);
    QCOMPARE(fx.recorded.offeredSaveNames, (QStringList{QString(), chosen}));
    QVERIFY(!QFile::exists(chosen + QStringLiteral(".jpg")));
    QVERIFY(fx.recorded.errors.isEmpty());
    QVERIFY(fx.form->Uloz->isVisible());
  }

  void saveReplacesAnExistingFileWithoutAsking() {
    FormFixture fx;
    fx.runWithEnter("29", "12", "1975");
    const QString target = fx.path(QStringLiteral("chart.bmp"));
    {
      QFile old(target);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("not a picture");
    }
    fx.recorded.saveAnswers = {target};
    QTest::mouseClick(fx.form->Uloz, Qt::LeftButton);
    QCOMPARE(Decoded(target).size(), QSize(640, 480));
    QVERIFY(fx.recorded.errors.isEmpty());
  }

  // After the JPEG filter, PDF and SVG: each appends its own extension by
  // the same rule and writes its own format.
  void saveWritesTheFormatOfTheChosenFilter() {
    FormFixture fx;
    fx.runWithEnter("29", "12", "1975");
    const struct {
      const char* filter;
      const char* chosen;
      const char* saved;
      QByteArray starts;
    } cases[] = {
        {PdfSaveFilter, "chart", "chart.pdf", "%PDF-"},
        {SvgSaveFilter, "chart", "chart.svg", "<?xml"},
        {PdfSaveFilter, "chart.jpeg", "chart.jpeg.pdf", "%PDF-"},
        {SvgSaveFilter, "drawing.bmp", "drawing.bmp", "<?xml"},
        {JpegSaveFilter, "picture", "picture.jpg", "\xFF\xD8"},
    };
    for (const auto& c : cases) {
      fx.recorded.saveAnswers = {fx.path(QString::fromLatin1(c.chosen))};
      fx.recorded.saveFilters = {QString::fromLatin1(c.filter)};
      QTest::mouseClick(fx.form->Uloz, Qt::LeftButton);
      QFile saved(fx.path(QString::fromLatin1(c.saved)));
      QVERIFY2(saved.open(QIODevice::ReadOnly), c.saved);
      QVERIFY2(saved.readAll().startsWith(c.starts), c.saved);
    }
    QVERIFY(fx.recorded.errors.isEmpty());
    // The SVG writer of every platform, byte for byte.
    QFile svg(fx.path(QStringLiteral("chart.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QCOMPARE(svg.readAll().toStdString(), ChartSvg(fx.form->Image->chart().draws()));
    QCOMPARE(FormatOfSaveFilter(QString::fromLatin1(PdfSaveFilter)), ChartFormat::Pdf);
    QCOMPARE(FormatOfSaveFilter(QString::fromLatin1(SvgSaveFilter)), ChartFormat::Svg);
    QCOMPARE(FormatOfSaveFilter(QString::fromLatin1(JpegSaveFilter)), ChartFormat::Jpeg);
    QCOMPARE(FormatOfSaveFilter(QString()), ChartFormat::Jpeg);
  }

  // The real dialog: JPEG first and chosen, then PDF and SVG; what the user
  // picks comes back with the name.
  void saveDialogOffersJpegFirstThenPdfAndSvg() {
    FormFixture probe;
    QStringList filters;
    QString preselected;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      filters = dialog->nameFilters();
      preselected = dialog->selectedNameFilter();
      dialog->selectNameFilter(QString::fromLatin1(PdfSaveFilter));
      dialog->selectFile(probe.path(QStringLiteral("picked")));
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    const SaveChoice choice = DefaultFormServices().askSaveName(probe.form.get(), QString());
    QCOMPARE(filters, (QStringList{QString::fromLatin1(JpegSaveFilter), QStringLiteral("PDF document (*.pdf)"),
                                   QStringLiteral("SVG image (*.svg)")}));
    QCOMPARE(preselected, QString::fromLatin1(JpegSaveFilter));
    QCOMPARE(choice.filter, QString::fromLatin1(PdfSaveFilter));
    QCOMPARE(choice.name, probe.path(QStringLiteral("picked")));
  }

  // The job is the chart's PDF page on the printer's paper, the chart as
  // text and vectors.
  void printedPageIsTextAndVectorsOnThePrintersPaper() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("poppler-utils is not installed");
    FormFixture probe;
    const auto target = std::make_shared<NumberedPdfTarget>(probe.path(QStringLiteral("job")), PdfPage::A5);
    FormFixture fx([&](FormServices& s) { s.printer = target; });
    fx.runWithEnter("29", "12", "1975");
    QTest::mouseClick(fx.form->Tlac, Qt::LeftButton);
    QVERIFY(fx.recorded.errors.isEmpty());
    const QString pdf = probe.path(QStringLiteral("job-1.pdf"));
    QVERIFY(Run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Page size: .*\\(A5\\)"))));
    const QString page = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const DrawnText& d : fx.form->Image->chart().draws()) {
      const QString t = QString::fromStdString(d.text).trimmed();
      QVERIFY2(t.isEmpty() || page.contains(t), d.text.c_str());
    }
    QVERIFY(page.contains(QStringLiteral("Osobnostne cislo:")));
    const QString images = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QCOMPARE(images.trimmed().split('\n').size(), 2);  // the heading only
  }

  // A missing folder, and a FIFO that nobody reads, which must not hold the
  // window: the box with the reason, and the chart state as it was.
  void unwritableSaveNameShowsTheError() {
    const QString fifo = QStringLiteral("unread.jpg");
    const struct {
      QString chosen, written, reason;
    } cases[] = {
        {QStringLiteral("missing/chart"), QStringLiteral("missing/chart.jpg"),
         QStringLiteral("subor alebo priecinok neexistuje")},
        {fifo, fifo, QStringLiteral("no process reads this FIFO")},
    };
    for (const auto& c : cases) {
      FormFixture fx;
      QVERIFY(::mkfifo(QFile::encodeName(fx.path(fifo)).constData(), 0666) == 0);
      fx.runWithEnter("29", "12", "1975");
      fx.recorded.saveAnswers = {fx.path(c.chosen)};
      QTest::mouseClick(fx.form->Uloz, Qt::LeftButton);
      QCOMPARE(fx.recorded.errors, QStringList{QStringLiteral("Obrazok sa nepodarilo ulozit do suboru '%1'.\n"
                                                              "Pricina: %2.")
                                                   .arg(fx.path(c.written), c.reason)});
      QVERIFY(!QFile::exists(fx.path(QStringLiteral("missing/chart.jpg"))));
      QVERIFY(QFileInfo(fx.path(fifo)).isFile() == false && QFileInfo::exists(fx.path(fifo)));
      QVERIFY(fx.form->Uloz->isVisible());
    }
  }
};

NUMCHART_WINDOW_TEST(ChartOutputsTest);

}  // namespace numchart::test

#include "chart_outputs_test.moc"
