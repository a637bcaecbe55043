// Qt's own texts in the window: Slovak when Qt's Slovak translation is
// installed, Qt's English when it is not.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QTranslator>

#include "app/window/form_fixture.h"
#include "app/window/qt_translation.h"
#include "app/window/window_test_registry.h"

namespace numchart::test {

namespace {

// Qt's translation for the length of one test.
class TranslationScope {
 public:
  // Needs an existing QCoreApplication, since instance() is dereferenced. A null result means that
  // nothing was installed, which installed() reports.
  explicit TranslationScope(const QString& folder)
      : translator_(InstallQtTranslation(*QCoreApplication::instance(), folder)) {}
  // Takes the translator out before deleting it, so that tests which follow in the same
  // QApplication do not inherit its texts.
  ~TranslationScope() {
    if (translator_) {
      QCoreApplication::removeTranslator(translator_);
      delete translator_;
    }
  }
  // The destructor deletes the translator, so a copy would delete it a second time.
  TranslationScope(const TranslationScope&) = delete;
  TranslationScope& operator=(const TranslationScope&) = delete;
  bool installed() const { return translator_ != nullptr; }

 private:
  QTranslator* translator_;
};

// The entries' texts without their shortcuts: "&Paste" for "&Paste\tCtrl+V".
QStringList ContextMenuEntries(QLineEdit* field) {
  // Stays empty when no menu opens; the caller's comparison then fails and no null menu is used.
  QStringList entries;
  QMenu* menu = OpenContextMenu(field);
  if (!menu) return entries;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) entries << action->text().section(QLatin1Char('\t'), 0, 0);
  }
  menu->close();
  return entries;
}

struct DialogTexts {
  QString title, fileNameLabel, fileTypeLabel;
  QStringList buttons;
};

// The texts of the save dialog the window opens, read while it is open.
DialogTexts SaveDialogTexts(QWidget* parent) {
  // askSaveName() blocks while the dialog is open, so the texts are read by a timer that fires
  // inside the dialog's event loop. Rejecting the dialog there ends that loop. Both locals outlive
  // the call, so the lambda may hold them by reference.
  DialogTexts texts;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&texts, &poll] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // Stopped first, so that no later tick handles the same dialog again.
    poll.stop();
    texts.title = dialog->windowTitle();
    // Object names of the labels in Qt's own file dialog; they do not change with the language, so
    // both tests can use them.
    texts.fileNameLabel = dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text();
    texts.fileTypeLabel = dialog->findChild<QLabel*>(QStringLiteral("fileTypeLabel"))->text();
    for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) texts.buttons << button->text();
    dialog->reject();
  });
  poll.start();
  DefaultFormServices().askSaveName(parent, SaveChoice{});
  return texts;
}

}  // namespace

class QtTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void contextMenuAndSaveDialogAreSlovak() {
    // Only a missing file skips the test; a file that is there but does not load fails at the
    // check of installed().
    if (!QFile::exists(QtTranslationsFolder() + QStringLiteral("/qtbase_sk.qm"))) {
      QSKIP("Qt's Slovak translation is not installed (qt6-translations-l10n)");
    }
    // Declared before the form, so the form is built with the translation in place and destroyed
    // before it is removed.
    TranslationScope slovak(QtTranslationsFolder());
    QVERIFY(slovak.installed());
    FormFixture fx;
    QCOMPARE(ContextMenuEntries(fx.form->Input3),
             QString::fromUtf8("&Späť|Zn&ovu|Vys&trihnúť|&Kopírovať|V&ložiť|Odstrániť|Vybrať všetko").split('|'));
    const DialogTexts dialog = SaveDialogTexts(fx.form.get());
    QCOMPARE(dialog.title, QStringLiteral(u"Uložiť ako"));
    QCOMPARE(dialog.fileNameLabel, QStringLiteral(u"&Názov súboru:"));
    QCOMPARE(dialog.fileTypeLabel, QStringLiteral(u"Súbory typu:"));
    QCOMPARE(dialog.buttons, QString::fromUtf8("&Uložiť|Zrušiť").split('|'));
  }

  void withoutTheTranslationQtStaysEnglish() {
    // A folder without any .qm file stands for a system where the translation is not installed.
    QTemporaryDir empty;
    TranslationScope none(empty.path());
    QVERIFY(!none.installed());
    FormFixture fx;
    QCOMPARE(ContextMenuEntries(fx.form->Input3),
             (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
    const DialogTexts dialog = SaveDialogTexts(fx.form.get());
    QCOMPARE(dialog.title, QStringLiteral("Save As"));
    QCOMPARE(dialog.buttons, (QStringList{"&Save", "Cancel"}));
    // The window itself works as before.
    fx.runWithEnter("29", "12", "1975");
    QCOMPARE(ShownRow(*fx.form), std::optional<Row>(Row::Chart));
  }
};

NUMCHART_WINDOW_TEST(QtTranslationTest);

}  // namespace numchart::test

#include "qt_translation_test.moc"
