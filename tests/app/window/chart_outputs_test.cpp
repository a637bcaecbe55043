// Printing and saving the chart from the chart state.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QImageReader>
#include <QMessageBox>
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

// Counts the page objects in the raw bytes, or gives -1 for a file that cannot be opened. The
// lookahead skips "/Type /Pages", the node that groups pages, so a one-page file gives 1 and not
// 2. Latin-1 turns each byte into one character, so binary parts survive the conversion.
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
  // An empty string means success; otherwise the file's own error text goes back to the caller.
  QString Print(const PrintJob& job) override {
    titles << job.title;
    // Counting up first makes the first file stem-1.pdf, and keeps jobs equal to the number of
    // calls.
    QFile file(QStringLiteral("%1-%2.pdf").arg(stem_).arg(++jobs));
    if (!file.open(QIODevice::WriteOnly) || file.write(job.pdfFor(page_)) < 0) return file.errorString();
    return {};
  }
  int jobs = 0;
  QStringList titles;

 private:
  QString stem_;
  PdfPage page_;
};

// Only standard output comes back. A program that fails to start yields an empty string, which the
// checks on its text then reject.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A null image stands for anything not read as JPEG; its size is 0 by 0, so the size checks fail
// without a separate test of the format.
QImage Decoded(const QString& path) {
  QImageReader reader(path);
  if (reader.format() != "jpeg") return {};
  return reader.read();
}

}  // namespace

// The slots that click build a FormFixture, queue the answers its dialogs will give in
// fx.recorded, press Tlac or Uloz and then compare what was recorded or what lies on disk. Two
// slots open the real message box and file dialog instead. Callbacks given to a form refer to
// locals of the slot, so those locals are declared before the fixture.
class ChartOutputsTest : public QObject {
  Q_OBJECT

 private slots:
  // The typed extension names the format; any other name gets the chosen
  // filter's extension.
  void typedExtensionNamesTheFormat() {
    const struct {
      const char* chosen;
      ChartFormat filter;
      const char* saved;
      ChartFormat format;
    } cases[] = {
        {"chart", ChartFormat::Jpeg, "chart.jpg", ChartFormat::Jpeg},
        {"chart.jpg", ChartFormat::Jpeg, "chart.jpg", ChartFormat::Jpeg},
        {"foto.jpeg", ChartFormat::Jpeg, "foto.jpeg", ChartFormat::Jpeg},
        {"FOTO.JPEG", ChartFormat::Pdf, "FOTO.JPEG", ChartFormat::Jpeg},
        {"graf.pdf", ChartFormat::Jpeg, "graf.pdf", ChartFormat::Pdf},
        {"graf.png", ChartFormat::Jpeg, "graf.png", ChartFormat::Png},
        {"graf.Svg", ChartFormat::Jpeg, "graf.Svg", ChartFormat::Svg},
        {"x.gif", ChartFormat::Jpeg, "x.gif.jpg", ChartFormat::Jpeg},
        {"chart.bmp", ChartFormat::Svg, "chart.bmp.svg", ChartFormat::Svg},
        {"chart", ChartFormat::Png, "chart.png", ChartFormat::Png},
        {"ab", ChartFormat::Jpeg, "ab.jpg", ChartFormat::Jpeg},
        {".jpg", ChartFormat::Jpeg, ".jpg", ChartFormat::Jpeg},
        {"/tmp/dir.pdf/chart", ChartFormat::Jpeg, "/tmp/dir.pdf/chart.jpg", ChartFormat::Jpeg},
        {"chart.", ChartFormat::Jpeg, "chart..jpg", ChartFormat::Jpeg},
    };
    for (const auto& c : cases) {
      // Only an extension of the file name itself counts: in "/tmp/dir.pdf/chart" the folder's
      // ".pdf" is ignored and ".jpg" appended. An unknown one is kept in front, so "x.gif" becomes
      // "x.gif.jpg", and "chart." becomes "chart..jpg" since the dot is added regardless. Case
      // does not matter, and "FOTO.JPEG" stays JPEG under the PDF filter.
      const SaveTarget target = SaveTargetOf(QString::fromLatin1(c.chosen), c.filter);
      QCOMPARE(target.path, QString::fromLatin1(c.saved));
      QVERIFY2(target.format == c.format, c.chosen);
    }
  }

  void printRectangleIsTheUpperHalfWithMargins() {
    const QRect r = PrintRect(4960, 7016);
    QCOMPARE(r.left(), 150);
    QCOMPARE(r.top(), 150);
    // The edge is left plus width because QRect::right() gives one less. Here 4960 - 150 = 4810,
    // and the bottom is half the height less the margin: 7016 / 2 - 150 = 3358.
    QCOMPARE(r.left() + r.width(), 4810);
    QCOMPARE(r.top() + r.height(), 3358);
    const QRect odd = PrintRect(1000, 1001);  // the height halves rounding down
    // 1001 / 2 gives 500, and 500 - 150 = 350.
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
    QCOMPARE(target->titles, (QStringList{"numchart 29.12.1975", "numchart 29.12.1975"}));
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
    // A4 is also the answer for sizes not recognised, so the Letter and A5 rows are the ones that
    // prove a match. The 20990 by 29704 row is 10 and 4 hundredths of a millimetre off the exact
    // size.
    for (const auto& c : cases) QCOMPARE(PdfPageOfMedia(c.width, c.length), c.page);
  }

  void noPrinterAtAllGivesAClearErrorAndNoJob() {
    FormFixture fx([](FormServices& s) {
      // No default destination and an empty list of printers: the two ways to find a printer both
      // come up empty.
      s.printer = std::make_shared<DefaultPrinterTarget>([](const QString&) { return nullptr; }, [] { return QStringList(); });
    });
    fx.runWithEnter("29", "12", "1975");
    QTest::mouseClick(fx.form->Tlac, Qt::LeftButton);
    QCOMPARE(fx.recorded.errors, QStringList{QString::fromUtf8(NoPrinterText)});
    // With no printer to offer, the user must not be asked to choose.
    QVERIFY(fx.recorded.printerChoices.isEmpty());
    QVERIFY(fx.form->Tlac->isVisible());
  }

  // Printers but no default: the user chooses one, or none; the one chosen
  // is the one looked up, and offered first the next time.
  void withoutADefaultTheUserChoosesAPrinter() {
    QStringList looked;
    QStringList lastOffered;
    FormFixture fx([&](FormServices& s) {
      s.printer = std::make_shared<DefaultPrinterTarget>(
          [&](const QString& name) {
            looked << name;
            return nullptr;
          },
          [] { return QStringList{"Kancelaria", "PDF"}; });
      // The fixture's chooser is kept and called from the wrapper, which adds a note of the name
      // offered first.
      const auto record = s.choosePrinter;
      // record is captured by copy because it ends with this setup function, while the wrapper
      // lives on in the form's services; lastOffered belongs to the test and outlives both.
      s.choosePrinter = [&, record](QWidget* parent, const QStringList& printers, const QString& last) {
        lastOffered << last;
        return record(parent, printers, last);
      };
    });
    fx.runWithEnter("29", "12", "1975");
    // One answer for each of the three clicks; the empty one stands for closing the chooser
    // without a printer.
    fx.recorded.printerAnswers = {QString(), QStringLiteral("PDF"), QStringLiteral("PDF")};
    QTest::mouseClick(fx.form->Tlac, Qt::LeftButton);  // none chosen: nothing said
    QVERIFY(fx.recorded.errors.isEmpty());
    QCOMPARE(looked, QStringList{QString()});
    QTest::mouseClick(fx.form->Tlac, Qt::LeftButton);  // PDF, which cannot be found here
    // An empty name asks for the default. The second click tries that again before asking the
    // user, then looks up the chosen PDF, giving three lookups so far.
    QCOMPARE(looked, (QStringList{QString(), QString(), QStringLiteral("PDF")}));
    QCOMPARE(fx.recorded.errors, QStringList{QStringLiteral("Tlačiareň PDF sa nedá použiť.")});
    QTest::mouseClick(fx.form->Tlac, Qt::LeftButton);
    QCOMPARE(fx.recorded.printerChoices,
             (QList<QStringList>{{"Kancelaria", "PDF"}, {"Kancelaria", "PDF"}, {"Kancelaria", "PDF"}}));
    // The third click is offered PDF although its lookup failed: the choice is remembered whether
    // or not the printer could be used.
    QCOMPARE(lastOffered, (QStringList{QString(), QString(), QStringLiteral("PDF")}));
    QVERIFY(fx.form->Tlac->isVisible());
  }

  // A destination whose server does not answer.
  void unusablePrinterGivesAClearErrorAndNoJob() {
    const auto unreachable = [] {
      cups_dest_t* dests = nullptr;
      cupsAddDest("nowhere", nullptr, 0, &dests);
      // cupsAddOption may reallocate the option array and returns the new count, so both the
      // pointer and num_options have to be updated. The printer's address is on the local machine,
      // so the test needs no network.
      dests->num_options = cupsAddOption("printer-uri-supported", "ipp://127.0.0.1:1/printers/nowhere",
                                         dests->num_options, &dests->options);
      return dests;
    };
    FormFixture fx([&](FormServices& s) {
      // unreachable is a local of the slot held by reference, so it must outlive the form that
      // calls it.
      s.printer = std::make_shared<DefaultPrinterTarget>([&](const QString&) { return unreachable(); });
    });
    fx.runWithEnter("29", "12", "1975");
    QTest::mouseClick(fx.form->Tlac, Qt::LeftButton);
    QCOMPARE(fx.recorded.errors, QStringList{QStringLiteral("Tlačiareň nowhere sa nedá použiť.")});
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
    // Nothing may be left under the bare name: the one file written carries the appended
    // extension.
    QVERIFY(!QFile::exists(chosen));

    // Cancel: nothing written, nothing said; the dialog offered the last name.
    QFile::remove(chosen + QStringLiteral(".jpg"));
    // The first file was removed so that any file found after this click must come from the
    // cancelled save.
    QTest::mouseClick(fx.form->Uloz, Qt::LeftButton);
    // The second offer is the name as typed, without the extension that saving appended.
    QCOMPARE(fx.recorded.offeredSaveNames, (QStringList{fx.path(QStringLiteral("numchart-29-12-1975.jpg")), chosen}));
    QVERIFY(!QFile::exists(chosen + QStringLiteral(".jpg")));
    QVERIFY(fx.recorded.errors.isEmpty());
    QVERIFY(fx.form->Uloz->isVisible());
  }

  // An existing file is replaced only after Ano, whether its extension was
  // typed or appended; Nie returns to the dialog with the name and filter
  // kept. A new name asks nothing.
  void saveAsksBeforeReplacingAFile() {
    const struct {
      const char* typed;
      bool replace;
    } cases[] = {{"moje", true}, {"moje", false}, {"moje.jpg", true}, {"moje.jpg", false}};
    for (const auto& c : cases) {
      FormFixture fx;
      fx.runWithEnter("29", "12", "1975");
      const QString existing = fx.path(QStringLiteral("moje.jpg"));
      // Bytes that do not decode as JPEG, so a replaced file and a kept one cannot be mistaken for
      // each other.
      const QByteArray old("not a picture");
      {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
      }
      const QString typed = fx.path(QString::fromLatin1(c.typed));
      // The empty answer cancels the dialog that comes back after Nie; after Áno it is not used.
      fx.recorded.saveAnswers = {typed, QString()};
      fx.recorded.saveFilters = {SaveFilterOf(ChartFormat::Jpeg)};
      fx.recorded.replaceAnswers = {c.replace};
      QTest::mouseClick(fx.form->Uloz, Qt::LeftButton);
      // The question names the file that would be written, so typing "moje" asks about moje.jpg.
      QCOMPARE(fx.recorded.replaceQuestions, QStringList{existing});
      if (c.replace) {
        QCOMPARE(Decoded(existing).size(), QSize(640, 480));
        QCOMPARE(fx.recorded.offeredSaveNames.size(), 1);
      } else {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        // value(1) yields an empty string if the dialog never came back, so the test fails on the
        // comparison instead of reading past the list.
        QCOMPARE(fx.recorded.offeredSaveNames.value(1), typed);
        QCOMPARE(fx.recorded.offeredSaveFilters.value(1), SaveFilterOf(ChartFormat::Jpeg));
      }
      QVERIFY(fx.recorded.errors.isEmpty());

      fx.recorded.replaceQuestions.clear();
      fx.recorded.saveAnswers = {fx.path(QStringLiteral("nove"))};
      QTest::mouseClick(fx.form->Uloz, Qt::LeftButton);
      QVERIFY(fx.recorded.replaceQuestions.isEmpty());
      QCOMPARE(Decoded(fx.path(QStringLiteral("nove.jpg"))).size(), QSize(640, 480));
    }
  }

  // numchart's own box: the name, Áno and Nie, and Nie unless Áno is chosen.
  void replaceQuestionIsNumchartsOwnBox() {
    FormFixture probe;
    const struct {
      const char* button;  // pressed; nullptr: Escape
      bool replace;
    } cases[] = {{"Áno", true}, {"Nie", false}, {nullptr, false}};
    for (const auto& c : cases) {
      QString text;
      QStringList buttons;
      QString defaultButton;
      // askReplace blocks in the box's own event loop, so the answer has to be scheduled
      // beforehand; a timer of 0 ms fires once that loop runs.
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        if (!c.button) {
          QTest::keyClick(box, Qt::Key_Escape);
          return;
        }
        for (QAbstractButton* b : box->buttons()) {
          if (b->text() == QString::fromUtf8(c.button)) b->click();
        }
      });
      const bool replace = DefaultFormServices().askReplace(probe.form.get(), QStringLiteral("/tmp/x/moje.jpg"));
      QCOMPARE(text, QStringLiteral("Súbor moje.jpg už existuje. Chcete ho nahradiť?"));
      // The order of the buttons on screen depends on the platform's style. Sorting goes by
      // character code, which puts N before Á.
      buttons.sort();
      QCOMPARE(buttons, (QStringList{QStringLiteral("Nie"), QStringLiteral("Áno")}));
      QCOMPARE(defaultButton, QStringLiteral("Nie"));
      QCOMPARE(replace, c.replace);
    }
  }

  // The chart's own name in the working folder at first; the same chart
  // again offers the name chosen last, another chart its own name in the
  // folder saved into last.
  void saveDialogSuggestsTheChartsName() {
    FormFixture fx;
    QVERIFY(QDir(fx.path(QString())).mkdir(QStringLiteral("grafy")));
    fx.runWithEnter("29", "12", "1975");
    const QString mine = fx.path(QStringLiteral("grafy/moje.pdf"));
    fx.recorded.saveAnswers = {mine, QString()};
    fx.recorded.saveFilters = {SaveFilterOf(ChartFormat::Pdf), QString()};
    QTest::mouseClick(fx.form->Uloz, Qt::LeftButton);
    QTest::mouseClick(fx.form->Uloz, Qt::LeftButton);
    QTest::mouseClick(fx.form->Novy, Qt::LeftButton);
    fx.runWithEnter("5", "03", "1980");
    QTest::mouseClick(fx.form->Uloz, Qt::LeftButton);
    // The third offer is put together from the folder of the last save, the new chart's date with
    // the leading zero of "03" gone, and the extension of the PDF filter used last.
    QCOMPARE(fx.recorded.offeredSaveNames, (QStringList{fx.path(QStringLiteral("numchart-29-12-1975.jpg")), mine,
                                                        fx.path(QStringLiteral("grafy/numchart-5-3-1980.pdf"))}));
    QCOMPARE(fx.recorded.offeredSaveFilters,
             (QStringList{SaveFilterOf(ChartFormat::Jpeg), SaveFilterOf(ChartFormat::Pdf), SaveFilterOf(ChartFormat::Pdf)}));
    QVERIFY(QFile::exists(mine));
  }

  // After the JPEG filter, PDF and SVG: each appends its own extension by
  // the same rule and writes its own format.
  void saveWritesTheFormatOfTheChosenFilter() {
    FormFixture fx;
    fx.runWithEnter("29", "12", "1975");
    const struct {
      ChartFormat filter;
      const char* chosen;
      const char* saved;
      // The first bytes of the content, which show the format written whatever the file is called.
      QByteArray starts;
    } cases[] = {
        {ChartFormat::Pdf, "chart", "chart.pdf", "%PDF-"},
        {ChartFormat::Svg, "chart", "chart.svg", "<?xml"},
        {ChartFormat::Png, "chart", "chart.png", "\x89PNG"},
        {ChartFormat::Pdf, "chart.jpeg", "chart.jpeg", "\xFF\xD8"},
        {ChartFormat::Svg, "drawing.bmp", "drawing.bmp.svg", "<?xml"},
        {ChartFormat::Jpeg, "picture", "picture.jpg", "\xFF\xD8"},
        {ChartFormat::Jpeg, "graf.pdf", "graf.pdf", "%PDF-"},
    };
    for (const auto& c : cases) {
      // The saved names are all different, so no question about replacing a file comes up in this
      // loop.
      fx.recorded.saveAnswers = {fx.path(QString::fromLatin1(c.chosen))};
      fx.recorded.saveFilters = {SaveFilterOf(c.filter)};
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
    QCOMPARE(FormatOfSaveFilter(SaveFilterOf(ChartFormat::Pdf)), ChartFormat::Pdf);
    QCOMPARE(FormatOfSaveFilter(SaveFilterOf(ChartFormat::Png)), ChartFormat::Png);
    QCOMPARE(FormatOfSaveFilter(SaveFilterOf(ChartFormat::Svg)), ChartFormat::Svg);
    QCOMPARE(FormatOfSaveFilter(SaveFilterOf(ChartFormat::Jpeg)), ChartFormat::Jpeg);
    // An empty filter text, as when nothing was chosen yet, falls back to JPEG.
    QCOMPARE(FormatOfSaveFilter(QString()), ChartFormat::Jpeg);
  }

  // The real dialog: JPEG first and chosen, then PNG, PDF and SVG, in
  // Slovak; what the user picks comes back with the name.
  void saveDialogOffersJpegFirstThenPngPdfAndSvg() {
    FormFixture probe;
    QStringList filters;
    QString preselected;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      filters = dialog->nameFilters();
      preselected = dialog->selectedNameFilter();
      // PDF differs from the preselected JPEG, so getting it back proves the pick was passed on.
      dialog->selectNameFilter(SaveFilterOf(ChartFormat::Pdf));
      dialog->selectFile(probe.path(QStringLiteral("picked")));
      // accept() is protected in QFileDialog, so it is called by name; queued, it runs after this
      // callback has returned.
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    const SaveChoice choice = DefaultFormServices().askSaveName(probe.form.get(), SaveChoice{});
    QCOMPARE(filters, (QStringList{QStringLiteral(u"Obrázok JPEG (*.jpg *.jpeg)"), QStringLiteral(u"Obrázok PNG (*.png)"),
                                   QStringLiteral(u"Dokument PDF (*.pdf)"), QStringLiteral(u"Obrázok SVG (*.svg)")}));
    QCOMPARE(preselected, SaveFilterOf(ChartFormat::Jpeg));
    QCOMPARE(choice.filter, SaveFilterOf(ChartFormat::Pdf));
    // The name comes back without an extension; SaveTargetOf is what appends it.
    QCOMPARE(choice.name, probe.path(QStringLiteral("picked")));
  }

  // The job is the chart's PDF page on the printer's paper, the chart as
  // text and vectors.
  void printedPageIsTextAndVectorsOnThePrintersPaper() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("poppler-utils is not installed");
    FormFixture probe;
    // A5 because A4 is the fallback for unknown paper: only another size shows that the printer's
    // page was used.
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
    // A fixed caption is looked for as well, so the loop above cannot pass merely because the
    // chart had no draws.
    QVERIFY(page.contains(QStringLiteral("Osobnostne cislo:")));
    const QString images = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // pdfimages prints two heading lines before its entries, so two lines mean that no picture was
    // embedded.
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
         QStringLiteral("súbor alebo priečinok neexistuje")},
        {fifo, fifo, QStringLiteral("no process reads this FIFO")},
    };
    for (const auto& c : cases) {
      FormFixture fx;
      QVERIFY(::mkfifo(QFile::encodeName(fx.path(fifo)).constData(), 0666) == 0);
      fx.runWithEnter("29", "12", "1975");
      fx.recorded.saveAnswers = {fx.path(c.chosen)};
      QTest::mouseClick(fx.form->Uloz, Qt::LeftButton);
      // The box names the path with the extension appended, so "missing/chart" is reported as
      // "missing/chart.jpg".
      QCOMPARE(fx.recorded.errors, QStringList{QStringLiteral("Obrázok sa nepodarilo uložiť do súboru '%1'.\n"
                                                              "Príčina: %2.")
                                                   .arg(fx.path(c.written), c.reason)});
      QVERIFY(!QFile::exists(fx.path(QStringLiteral("missing/chart.jpg"))));
      // The FIFO itself must still be there: a save that renamed a finished file over it would
      // leave a regular file.
      QVERIFY(QFileInfo(fx.path(fifo)).isFile() == false && QFileInfo::exists(fx.path(fifo)));
      QVERIFY(fx.form->Uloz->isVisible());
    }
  }
};

NUMCHART_WINDOW_TEST(ChartOutputsTest);

}  // namespace numchart::test

#include "chart_outputs_test.moc"
