#pragma once
// A fresh main window per test, in a scratch working directory, with the
// message boxes and the save dialog replaced by recorders.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPair>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/window/form1.h"
#include "support/lock_probe.h"

namespace numchart::test {

enum class Row { DateEntry, Chart };

// Which row the window shows; anything mixed is a failure of its own.
inline std::optional<Row> ShownRow(const TForm1& f) {
  const QWidget* dateRow[] = {f.Napis, f.Input1, f.Input2, f.Input3, f.Spust};
  const QWidget* chartRow[] = {f.Tlac, f.Novy, f.Uloz};
  bool dates = true, charts = true;
  for (const QWidget* w : dateRow) (w->isVisible() ? charts : dates) = false;
  for (const QWidget* w : chartRow) (w->isVisible() ? dates : charts) = false;
  if (dates) return Row::DateEntry;
  if (charts) return Row::Chart;
  return std::nullopt;
}

// Names the row in QCOMPARE's messages.
inline char* toString(const std::optional<Row>& row) {
  return qstrdup(!row ? "both rows" : *row == Row::Chart ? "chart row" : "date entry row");
}

// The field's own context menu, open as a right click opens it.
inline QMenu* OpenContextMenu(QLineEdit* field) {
  const QPoint at(field->width() / 2, field->height() / 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
  QApplication::sendEvent(field, &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// What the user does to put a text the keys would refuse into a field.
inline bool PasteThroughContextMenu(QLineEdit* field, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QMenu* menu = OpenContextMenu(field);
  if (!menu) return false;
  const QString pasteKey = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  QAction* paste = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text().endsWith(pasteKey)) paste = action;
  }
  if (paste) paste->trigger();
  menu->close();
  return paste != nullptr;
}

// Keys for any letter, diacritics too (QTest::keyClicks takes ASCII only).
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Runs `answer` on the modal dialog of that type once it stands, as the user
// meets it, the dialog made the active window as the desktop makes it. A
// check that fails inside leaves the dialog standing: it is closed, so that
// the test ends.
template <typename Dialog>
void WhenDialogOpens(std::function<void(Dialog&)> answer) {
  QTimer::singleShot(0, [answer = std::move(answer)] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    answer(*dialog);
    if (QTest::currentTestFailed() && dialog->isVisible()) dialog->reject();
  });
}

struct Recorded {
  QStringList errors;
  QList<QPair<QString, QString>> messages;  // text, caption
  QList<std::optional<Row>> rowAtBox;       // at every error and message box
  QList<bool> windowVisibleAtMessage;
  QList<bool> folderFreeAtMessage;          // nobody holds the working folder's lock
  QStringList offeredSaveNames;
  QStringList offeredSaveFilters;
  QStringList saveAnswers;  // popped by each save dialog; "" cancels
  QStringList saveFilters;  // popped with them when given; else the JPEG filter
  QStringList replaceQuestions;  // the file each replace question named
  QList<bool> replaceAnswers;    // popped by each question; Ano when none is left
  QList<QStringList> printerChoices;  // the printers each print dialog offered
  QStringList printerAnswers;         // popped by each; "" or none left chooses none
};

class FormFixture {
 public:
  using Adjust = std::function<void(FormServices&)>;
  explicit FormFixture(const Adjust& adjust = {}) : previousDir_(QDir::currentPath()) {
    QDir::setCurrent(workDir_.path());
    FormServices services = DefaultFormServices();
    Recorded& r = recorded;
    services.showError = [this](QWidget*, const QString& text) {
      recorded.errors << text;
      recorded.rowAtBox << ShownRow(*form);
    };
    services.showMessage = [this](QWidget*, const QString& text, const QString& caption) {
      recorded.messages << qMakePair(text, caption);
      recorded.windowVisibleAtMessage << form->isVisible();
      recorded.folderFreeAtMessage << testing_support::FolderIsFree(".");
      recorded.rowAtBox << ShownRow(*form);
    };
    services.askSaveName = [&r](QWidget*, const SaveChoice& offered) {
      r.offeredSaveNames << offered.name;
      r.offeredSaveFilters << offered.filter;
      const QString filter = r.saveFilters.isEmpty() ? SaveFilterOf(ChartFormat::Jpeg) : r.saveFilters.takeFirst();
      return SaveChoice{r.saveAnswers.isEmpty() ? QString() : r.saveAnswers.takeFirst(), filter};
    };
    services.askReplace = [&r](QWidget*, const QString& path) {
      r.replaceQuestions << path;
      return r.replaceAnswers.isEmpty() || r.replaceAnswers.takeFirst();
    };
    services.choosePrinter = [&r](QWidget*, const QStringList& printers, const QString&) {
      r.printerChoices << printers;
      return r.printerAnswers.isEmpty() ? QString() : r.printerAnswers.takeFirst();
    };
    services.clock = [this] { return std::chrono::steady_clock::now() + skew_; };
    if (adjust) adjust(services);
    form = std::make_unique<TForm1>(std::move(services));
    form->show();
    QApplication::setActiveWindow(form.get());
    activeOk = QTest::qWaitForWindowActive(form.get());
  }
  ~FormFixture() {
    // No box, in any test, ever stands over both rows at once.
    [this] {
      for (const std::optional<Row>& row : recorded.rowAtBox) QVERIFY2(row.has_value(), "a box over both rows");
    }();
    form.reset();
    QDir::setCurrent(previousDir_);
  }

  QString path(const QString& name) const { return workDir_.filePath(name); }

  // Where the keys go: the window's focused control, the window active
  // again as it is once a dialog has closed.
  QWidget* focused() {
    if (!form->isActiveWindow()) QApplication::setActiveWindow(form.get());
    return form->focusWidget();
  }

  // Types over what the field shows, the focus brought there by Tab when
  // it is elsewhere, as a user does.
  void typeInto(QLineEdit* field, const QString& text) {
    if (focused() != field) field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, text);
  }

  // The day, Enter, the month, Enter, the year, Enter, each typed over what
  // the fields show; the keys go wherever the focus is.
  void runWithEnter(const QString& day, const QString& month, const QString& year) {
    typeInto(form->Input1, day);
    for (const QString& next : {month, year}) {
      QTest::keyClick(focused(), Qt::Key_Return);
      QTest::keyClicks(focused(), next);
    }
    QTest::keyClick(focused(), Qt::Key_Return);
  }

  // As long as a user takes to see the chart before pressing a key: the
  // chart row's buttons take keys pressed from then on.
  void seeTheChart() { skew_ += std::chrono::seconds(1); }

  Recorded recorded;
  std::unique_ptr<TForm1> form;
  bool activeOk = false;

 private:
  QTemporaryDir workDir_;
  QString previousDir_;
  std::chrono::steady_clock::duration skew_{};
};

}  // namespace numchart::test
