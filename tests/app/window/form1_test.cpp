// The main window: defaults, the date fields, the run and the two states.
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <chrono>

#include "app/window/chart_view.h"
#include "app/window/form_fixture.h"
#include "app/window/window_test_registry.h"
#include "chart/qt/background_image.h"
#include "sheet/sheet.h"

namespace numchart::test {

namespace {

bool DateEntryShown(const TForm1& f) {
  return f.Input1->isVisible() && f.Input2->isVisible() && f.Input3->isVisible() && f.Napis->isVisible() &&
         f.Spust->isVisible() && !f.Tlac->isVisible() && !f.Novy->isVisible() && !f.Uloz->isVisible() &&
         f.Image->isVisible() && !f.Basic_image->isVisible();
}

bool ChartShown(const TForm1& f) {
  return !f.Input1->isVisible() && !f.Input2->isVisible() && !f.Input3->isVisible() && !f.Napis->isVisible() &&
         !f.Spust->isVisible() && f.Tlac->isVisible() && f.Novy->isVisible() && f.Uloz->isVisible() &&
         f.Image->isVisible() && !f.Basic_image->isVisible();
}

std::string SheetText() { return std::string(SheetContent()); }

// Whether a widget was painted while the watch stood.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~PaintWatch() override { widget_->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
  bool painted = false;

 private:
  QWidget* widget_;
};

// The chart without the time of day in its top right corner.
QImage WithoutTimeOfDay(QImage image) {
  for (int y = 0; y < 16; ++y) {
    for (int x = 405; x < image.width(); ++x) image.setPixel(x, y, 0);
  }
  return image;
}

// Defaults with a day of two digits, as the fault was first seen: 16, 6, 2000.
void SixteenthOfJune(FormServices& services) { services.now = LocalMoment{2026, 6, 16, 12, 0, 0}; }

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  void startsInDateEntryWithTodayAndYear2000() {
    FormFixture fx;
    QVERIFY(fx.activeOk);
    const QDate today = QDate::currentDate();
    QCOMPARE(fx.form->Input1->text(), QString::number(today.day()));
    QCOMPARE(fx.form->Input2->text(), QString::number(today.month()));
    QCOMPARE(fx.form->Input3->text(), QStringLiteral("2000"));
    QVERIFY(DateEntryShown(*fx.form));
    QCOMPARE(QApplication::focusWidget(), fx.form->Input1);
    QCOMPARE(fx.form->Image->image(), BackgroundImage());
    QCOMPARE(fx.form->windowTitle(), QStringLiteral("numchart"));
    QCOMPARE(fx.form->objectName(), QStringLiteral("Form1"));
  }

  void controlsStandWhereTheUsersKnowThem() {
    FormFixture fx;
    struct Row {
      const char* name;
      QRect geometry;
      QString caption;
    };
    const Row rows[] = {
        {"Image", {16, 8, 640, 480}, {}},
        {"Napis", {104, 536, 126, 17}, QStringLiteral(u"Zadajte dátum:")},
        {"Basic_image", {16, 8, 640, 480}, {}},
        {"Spust", {408, 533, 91, 25}, "Prepocitaj"},
        {"Tlac", {97, 504, 75, 25}, "Tlac"},
        {"Novy", {273, 504, 115, 25}, "Novy vypocet"},
        {"Uloz", {489, 504, 75, 25}, "Uloz"},
        {"Input1", {242, 532, 21, 24}, {}},
        {"Input2", {274, 532, 21, 24}, {}},
        {"Input3", {306, 532, 39, 24}, {}},
        // The name's line above the date's: the window one line taller.
        {"NameLabel", {104, 504, 126, 17}, "Meno:"},
        {"NameField", {242, 500, 272, 24}, {}},
    };
    for (const Row& row : rows) {
      auto* control = fx.form->findChild<QWidget*>(QLatin1String(row.name));
      QVERIFY2(control, row.name);
      QCOMPARE(control->geometry(), row.geometry);
      if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), row.caption);
      if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), row.caption);
      const QFont font = control->font();
      QCOMPARE(font.family(), QStringLiteral("Courier New"));
      QVERIFY(font.bold());
      QCOMPARE(font.pixelSize(), qobject_cast<QLabel*>(control) ? 15 : 12);
    }
    QCOMPARE(fx.form->Input1->maxLength(), 2);
    QCOMPARE(fx.form->Input2->maxLength(), 2);
    QCOMPARE(fx.form->Input3->maxLength(), 4);
    QCOMPARE(fx.form->findChild<QLineEdit*>("NameField")->maxLength(), 38);
    // Every control fits in the client area.
    const QRect client = fx.form->rect();
    for (auto* child : fx.form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      QVERIFY2(client.contains(child->geometry()), qPrintable(child->objectName()));
    }
  }

  void tabPassesOverHiddenControls() {
    FormFixture fx;
    QWidget* const name = fx.form->findChild<QLineEdit*>("NameField");
    QWidget* expected[] = {fx.form->Input2, fx.form->Input3, fx.form->Spust, fx.form->findChild<QPushButton*>("KlientiZadanie"),
                           name, fx.form->Input1};
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    fx.runWithEnter("29", "12", "1975");
    QCOMPARE(QApplication::focusWidget(), fx.form->Novy);
    // The chart's readings come after the row's buttons.
    QWidget* chartRow[] = {fx.form->Uloz, fx.form->Porovnat, fx.form->findChild<QPushButton*>("Klienti"), fx.form->Image,
                           fx.form->Tlac, fx.form->Novy};
    for (QWidget* next : chartRow) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void fieldsTakeOnlyDigitsAndEditingKeys() {
    struct Case {
      const char* what;
      int field;  // 1..3
      const char* start;
      std::function<void(QLineEdit*)> keys;
      const char* expected;
    };
    const auto typed = [](const char* text) { return [text](QLineEdit* f) { QTest::keyClicks(f, QString::fromLatin1(text)); }; };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
      return [k, m](QLineEdit* f) { QTest::keyClick(f, k, m); };
    };
    const Case cases[] = {
        {"letter", 1, "1", typed("a"), "1"},
        {"blank", 2, "1", typed(" "), "1"},
        {"punctuation", 3, "19", typed(".-+,"), "19"},
        {"digits", 3, "", typed("1975"), "1975"},
        {"third day digit", 1, "12", typed("3"), "12"},
        {"fifth year digit", 3, "2000", typed("1"), "2000"},
        {"backspace", 3, "2000", key(Qt::Key_Backspace), "200"},
        {"home then delete", 1, "12", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Home); QTest::keyClick(f, Qt::Key_Delete); }, "2"},
        {"left then digit", 3, "12", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Left); QTest::keyClicks(f, "0"); }, "102"},
        {"ctrl+v", 1, "", key(Qt::Key_V, Qt::ControlModifier), ""},
        {"shift+insert", 3, "", key(Qt::Key_Insert, Qt::ShiftModifier), ""},
        {"ctrl+x", 3, "1975", [](QLineEdit* f) { f->selectAll(); QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier); }, "1975"},
        {"ctrl+digit", 1, "", key(Qt::Key_5, Qt::ControlModifier), ""},
    };
    for (const Case& c : cases) {
      FormFixture fx;
      QLineEdit* fields[] = {fx.form->Input1, fx.form->Input2, fx.form->Input3};
      QLineEdit* field = fields[c.field - 1];
      QGuiApplication::clipboard()->setText(QStringLiteral("77"));
      field->setFocus(Qt::TabFocusReason);
      field->setText(QString::fromLatin1(c.start));
      field->end(false);
      c.keys(field);
      QVERIFY2(field->text() == QLatin1String(c.expected), c.what);
      QVERIFY2(fx.recorded.errors.isEmpty(), c.what);
    }
  }

  // Focus from the keyboard or from the program selects the field's whole
  // text, so that a date typed over the defaults replaces them.
  void focusFromKeysOrProgramSelectsTheWholeText() {
    struct Case {
      const char* how;
      std::function<QLineEdit*(FormFixture&)> arrive;  // returns the field that should have the focus
      const char* typed;
    };
    const Case cases[] = {
        {"at start", [](FormFixture& fx) { return fx.form->Input1; }, "29"},
        {"Tab", [](FormFixture& fx) {
           QTest::keyClick(fx.form->Input1, Qt::Key_Tab);
           return fx.form->Input2;
         }, "5"},
        {"Shift+Tab", [](FormFixture& fx) {
           QTest::keyClick(fx.form->Input1, Qt::Key_Tab);
           QTest::keyClick(fx.form->Input2, Qt::Key_Tab);
           QTest::keyClick(fx.form->Input3, Qt::Key_Backtab);
           return fx.form->Input2;
         }, "5"},
        {"Enter", [](FormFixture& fx) {
           QTest::keyClick(fx.form->Input1, Qt::Key_Return);
           return fx.form->Input2;
         }, "5"},
        {"Novy vypocet", [](FormFixture& fx) {
           fx.runWithEnter("29", "12", "1975");
           fx.seeTheChart();
           QTest::keyClick(fx.form->Novy, Qt::Key_Space);
           return fx.form->Input1;
         }, "5"},
        {"after a box", [](FormFixture& fx) {
           // A run that fails on its folder: the box, then the year field again.
           QTest::keyClick(fx.form->Input1, Qt::Key_Tab);
           QTest::keyClick(fx.form->Input2, Qt::Key_Tab);
           QTest::keyClicks(fx.form->Input3, "1980");
           QDir(fx.path(QString())).mkdir(QStringLiteral("gone"));
           QDir::setCurrent(fx.path(QStringLiteral("gone")));
           QDir(fx.path(QString())).rmdir(QStringLiteral("gone"));
           QTest::keyClick(fx.form->Input3, Qt::Key_Return);
           return fx.recorded.errors.size() == 1 ? fx.form->Input3 : nullptr;
         }, "1975"},
    };
    for (const Case& c : cases) {
      FormFixture fx(SixteenthOfJune);
      QLineEdit* field = c.arrive(fx);
      QVERIFY2(field && QApplication::focusWidget() == field, c.how);
      QVERIFY2(!field->text().isEmpty() && field->selectedText() == field->text(), c.how);
      QTest::keyClicks(field, QString::fromLatin1(c.typed));
      QVERIFY2(field->text() == QLatin1String(c.typed), qPrintable(QStringLiteral("%1: %2").arg(c.how, field->text())));
    }
  }

  // A click puts the caret where it was clicked, selecting nothing; a full
  // field then refuses one more digit.
  void clickPutsTheCaretWhereClicked() {
    FormFixture fx(SixteenthOfJune);
    QLineEdit* year = fx.form->Input3;
    const struct {
      int x;
      int caret;
    } cases[] = {{1, 0}, {year->width() - 2, 4}};
    for (const auto& c : cases) {
      QTest::mouseClick(year, Qt::LeftButton, {}, QPoint(c.x, year->height() / 2));
      QCoreApplication::processEvents();  // whatever the click queued has happened
      QCOMPARE(QApplication::focusWidget(), year);
      QVERIFY(!year->hasSelectedText());
      QCOMPARE(year->cursorPosition(), c.caret);
      QTest::keyClicks(year, "1");
      QCOMPARE(year->text(), QStringLiteral("2000"));
    }
    QTest::keyClick(year, Qt::Key_Backspace);
    QTest::keyClicks(year, "5");
    QCOMPARE(year->text(), QStringLiteral("2005"));
  }

  // The caret a click placed stays where it is when the user goes to
  // another window and comes back: nothing is selected then.
  void aClickedCaretOutlivesLeavingTheWindow() {
    FormFixture fx(SixteenthOfJune);
    QLineEdit* month = fx.form->Input2;
    QTest::mouseClick(month, Qt::LeftButton, {}, QPoint(1, month->height() / 2));
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), month);
    QVERIFY(!month->hasSelectedText());
    QCOMPARE(month->cursorPosition(), 0);

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(fx.form.get());
    QVERIFY(QTest::qWaitForWindowActive(fx.form.get()));
    QCOMPARE(QApplication::focusWidget(), month);
    QVERIFY2(!month->hasSelectedText(), qPrintable(month->selectedText()));
    QCOMPARE(month->cursorPosition(), 0);
    QTest::keyClicks(month, "1");  // before the 6
    QCOMPARE(month->text(), QStringLiteral("16"));
  }

  // A line with a name and a whole date, pasted into the name field or a
  // date field, fills the name and all three date fields; other text pasted
  // into the name is the name's, as typed.
  void aPastedLineWithANameFillsTheNameAndTheDate() {
    struct Case {
      const char* text;
      int field;  // 0 the name, 1..3 a date field
      bool menu;
      const char* name;
      const char* date;  // "day month year"; nullptr: the defaults stay
    };
    const Case cases[] = {
        {"Jana Nováková 29.12.1975", 0, false, "Jana Nováková", "29 12 1975"},
        {"29. 12. 1975 Anna-Mária", 1, false, "Anna-Mária", "29 12 1975"},
        {"Jana Nováková 05.03.75", 2, true, "Jana Nováková", "5 3 1975"},
        {"Ema Ďurčová", 0, false, "Ema Ďurčová", nullptr},
        {"Ema Ďurčová", 0, true, "Ema Ďurčová", nullptr},
    };
    for (const auto& c : cases) {
      FormFixture fx(SixteenthOfJune);
      auto* name = fx.form->findChild<QLineEdit*>("NameField");
      QLineEdit* fields[] = {name, fx.form->Input1, fx.form->Input2, fx.form->Input3};
      QLineEdit* field = fields[c.field];
      const QString text = QString::fromUtf8(c.text);
      while (QApplication::focusWidget() != field) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QGuiApplication::clipboard()->setText(text);
      if (c.menu) {
        QVERIFY2(PasteThroughContextMenu(field, text), c.text);
      } else {
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      }
      QCOMPARE(name->text(), QString::fromUtf8(c.name));
      const QStringList shown{fx.form->Input1->text(), fx.form->Input2->text(), fx.form->Input3->text()};
      const QStringList defaults = {QStringLiteral("16"), QStringLiteral("6"), QStringLiteral("2000")};
      const QStringList expected = c.date ? QString::fromLatin1(c.date).split(' ') : defaults;
      QCOMPARE(shown, expected);
    }
  }

  // Enter in the name moves on to the day, whose text is then selected.
  void enterInTheNameMovesOnToTheDay() {
    FormFixture fx(SixteenthOfJune);
    auto* name = fx.form->findChild<QLineEdit*>("NameField");
    QCOMPARE(QApplication::focusWidget(), fx.form->Input1);
    QTest::keyClick(fx.form->Input1, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), name);
    QTest::keyClicks(name, QStringLiteral("Jan"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), fx.form->Input1);
    QCOMPARE(fx.form->Input1->selectedText(), QStringLiteral("16"));
    QCOMPARE(name->text(), QStringLiteral("Jan"));
  }

  // A whole date pasted or dropped into any field fills all three and the
  // focus waits on the year for Enter; any other text is pasted as before:
  // the paste keys refuse it, the context menu puts it into the field.
  void aPastedWholeDateFillsTheThreeFields() {
    struct Case {
      const char* text;
      int field;             // 1..3, where it is pasted
      const char* whole;     // "day month year" the fields then hold; nullptr: not a whole date
      const char* fromMenu;  // what the field holds after the context menu's Paste of another text
    };
    const Case cases[] = {
        {"29.12.1975", 1, "29 12 1975", nullptr},
        {"29. 12. 1975", 2, "29 12 1975", nullptr},
        {"29/12/1975", 3, "29 12 1975", nullptr},
        {"1975-12-29", 1, "29 12 1975", nullptr},
        {" 05.03.0980\n", 2, "5 3 0980", nullptr},
        {"29.12.75\r\n", 3, "29 12 1975", nullptr},  // two digits: the latest such year, in the window's clock
        {"29.12", 1, nullptr, "29"},
        {"12.1975", 3, nullptr, "12.1"},
        {"1975", 3, nullptr, "1975"},
        {"29. decembra 1975", 1, nullptr, "29"},
        {"abc", 2, nullptr, "ab"},
    };
    enum class Way { Keys, Menu, Drop };
    for (const Case& c : cases) {
      for (const Way way : {Way::Keys, Way::Menu, Way::Drop}) {
        if (way == Way::Drop && !c.whole) continue;  // a drop of anything else is the field's own
        FormFixture fx(SixteenthOfJune);
        QLineEdit* fields[] = {fx.form->Input1, fx.form->Input2, fx.form->Input3};
        QLineEdit* field = fields[c.field - 1];
        const QString text = QString::fromUtf8(c.text);
        const QString what = QStringLiteral("'%1' into field %2 by %3")
                                 .arg(text, QString::number(c.field), QLatin1String(way == Way::Keys ? "Ctrl+V" : way == Way::Menu ? "the menu" : "a drop"));
        while (QApplication::focusWidget() != field) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QGuiApplication::clipboard()->setText(text);
        if (way == Way::Keys) {
          QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (way == Way::Menu) {
          QVERIFY2(PasteThroughContextMenu(field, text), qPrintable(what));
        } else {
          QMimeData data;
          data.setText(text);
          const QPoint at(field->width() / 2, field->height() / 2);
          QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
          QApplication::sendEvent(field, &enter);
          QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
          QApplication::sendEvent(field, &drop);
        }
        QStringList expected{QStringLiteral("16"), QStringLiteral("6"), QStringLiteral("2000")};
        if (c.whole) {
          expected = QString::fromLatin1(c.whole).split(' ');
        } else if (way == Way::Menu) {
          expected[c.field - 1] = QString::fromUtf8(c.fromMenu);
        }
        const QStringList shown{fx.form->Input1->text(), fx.form->Input2->text(), fx.form->Input3->text()};
        QVERIFY2(shown == expected, qPrintable(what + QStringLiteral(": ") + shown.join(' ')));
        QVERIFY2(QApplication::focusWidget() == (c.whole ? fx.form->Input3 : field), qPrintable(what));
        QVERIFY2(fx.recorded.errors.isEmpty(), qPrintable(what));
        if (!c.whole) continue;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(ChartShown(*fx.form), qPrintable(what));
        const std::string date = expected.join('.').toStdString() + "# A B #";
        QVERIFY2(SheetText().rfind(date, 0) == 0, qPrintable(what + QStringLiteral(": ") + QString::fromStdString(SheetText().substr(0, 20))));
      }
    }
  }

  void enterMovesOnAndLeavingNormalises() {
    FormFixture fx;
    fx.typeInto(fx.form->Input1, "05");
    QTest::keyClick(fx.form->Input1, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), fx.form->Input2);
    QCOMPARE(fx.form->Input1->text(), QStringLiteral("5"));
    fx.typeInto(fx.form->Input2, "00");
    QTest::keyClick(fx.form->Input2, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), fx.form->Input3);
    QCOMPARE(fx.form->Input2->text(), QStringLiteral("0"));
    QVERIFY(DateEntryShown(*fx.form));
  }

  void emptiedFieldBecomesZero() {
    FormFixture fx;
    fx.form->Input2->setFocus(Qt::TabFocusReason);
    fx.form->Input2->end(false);
    QTest::keyClick(fx.form->Input2, Qt::Key_Backspace);
    QTest::keyClick(fx.form->Input2, Qt::Key_Backspace);
    QCOMPARE(fx.form->Input2->text(), QString());
    QTest::keyClick(fx.form->Input2, Qt::Key_Tab);
    QCOMPARE(fx.form->Input2->text(), QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), fx.form->Input3);
  }

  void pastedNonIntegerGetsErrorBoxAndStays() {
    FormFixture fx;
    fx.form->Input1->setFocus(Qt::TabFocusReason);
    fx.form->Input1->setText(QStringLiteral("1a"));  // as the context menu pastes it
    QTest::keyClick(fx.form->Input1, Qt::Key_Tab);
    QCOMPARE(fx.recorded.errors, QStringList{QStringLiteral("'1a' nie je platné celé číslo")});
    QCOMPARE(fx.form->Input1->text(), QStringLiteral("1a"));
  }

  void clickAfterAPastedNonIntegerShowsTheErrorOnly() {
    FormFixture fx;
    fx.form->Input3->setFocus(Qt::TabFocusReason);
    fx.form->Input3->setText(QStringLiteral("19x5"));
    QTest::mouseClick(fx.form->Spust, Qt::LeftButton);
    QCOMPARE(fx.recorded.errors, QStringList{QStringLiteral("'19x5' nie je platné celé číslo")});
    QVERIFY(DateEntryShown(*fx.form));
    QVERIFY(!fx.form->Spust->isDown());
    QCOMPARE(fx.form->Input3->text(), QStringLiteral("19x5"));
    // The next click runs with what the field holds: its digits.
    QTest::qWait(1);
    QTest::mouseClick(fx.form->Spust, Qt::LeftButton);
    QVERIFY(ChartShown(*fx.form));
    QVERIFY2(SheetText().find(".195# A B #") != std::string::npos, SheetText().c_str());
  }

  // The year field is left by the switch to the chart: its error box comes
  // once the chart row stands alone, never over both rows.
  void pastedNonIntegerWithEnterShowsTheBoxOverTheChartRowOnly() {
    FormFixture fx;
    fx.typeInto(fx.form->Input1, "29");
    fx.typeInto(fx.form->Input2, "12");
    fx.typeInto(fx.form->Input3, "");
    QTest::keyClick(fx.form->Input3, Qt::Key_Backspace);
    QCOMPARE(fx.form->Input3->text(), QString());
    QVERIFY(PasteThroughContextMenu(fx.form->Input3, QStringLiteral("19a5")));
    QCOMPARE(fx.form->Input3->text(), QStringLiteral("19a5"));
    QCOMPARE(QApplication::focusWidget(), fx.form->Input3);
    QVERIFY(fx.recorded.errors.isEmpty());

    QTest::keyClick(fx.form->Input3, Qt::Key_Return);
    QCOMPARE(fx.recorded.errors, QStringList{QStringLiteral("'19a5' nie je platné celé číslo")});
    QCOMPARE(fx.recorded.rowAtBox, (QList<std::optional<Row>>{Row::Chart}));
    QVERIFY(ChartShown(*fx.form));
    QCOMPARE(QApplication::focusWidget(), fx.form->Novy);
    QVERIFY2(SheetText().rfind("29.12.195# A B #", 0) == 0, SheetText().c_str());
    QCOMPARE(fx.form->Input3->text(), QStringLiteral("19a5"));

    // Back in date entry the text is still there, and leaving it again shows the box again.
    fx.seeTheChart();
    QTest::keyClick(fx.form->Novy, Qt::Key_Space);
    QVERIFY(DateEntryShown(*fx.form));
    QVERIFY(fx.recorded.errors.size() == 1);
    fx.form->Input3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fx.form->Input3, Qt::Key_Tab);
    QCOMPARE(fx.recorded.errors.size(), 2);
    QCOMPARE(fx.recorded.rowAtBox.last(), std::optional<Row>(Row::DateEntry));
  }

  void yearWithEnterGoesIntoTheRunAsTyped() {
    FormFixture fx;
    fx.runWithEnter("29", "12", "0980");
    QVERIFY(ChartShown(*fx.form));
    QVERIFY2(SheetText().rfind("29.12.0980# A B #", 0) == 0, SheetText().c_str());
  }

  void clickNormalisesTheYearFirst() {
    FormFixture fx;
    fx.typeInto(fx.form->Input1, "29");
    fx.typeInto(fx.form->Input2, "12");
    fx.typeInto(fx.form->Input3, "0980");
    QTest::mouseClick(fx.form->Spust, Qt::LeftButton);
    QVERIFY(ChartShown(*fx.form));
    QCOMPARE(fx.form->Input3->text(), QStringLiteral("980"));
    QVERIFY2(SheetText().rfind("29.12.980# A B #", 0) == 0, SheetText().c_str());
    QVERIFY(fx.recorded.errors.isEmpty());
  }

  void switchesToTheChartAndBack() {
    FormFixture fx;
    fx.runWithEnter("29", "12", "1975");
    QVERIFY(ChartShown(*fx.form));
    QCOMPARE(QApplication::focusWidget(), fx.form->Novy);
    const QImage chart = fx.form->Image->image();
    QVERIFY(!QDir(fx.path(QString())).entryList(QDir::Files).contains(QStringLiteral("os.123")));

    fx.seeTheChart();
    QTest::keyClick(fx.form->Novy, Qt::Key_Space);
    QVERIFY(DateEntryShown(*fx.form));
    QCOMPARE(QApplication::focusWidget(), fx.form->Input1);
    QCOMPARE(fx.form->Input1->text(), QStringLiteral("29"));
    QCOMPARE(fx.form->Input3->text(), QStringLiteral("1975"));
    QCOMPARE(fx.form->Image->image(), chart);  // the last chart stays until the next run
  }

  // A run starts from the clean background and an empty Sheet: a chart for
  // another date in between leaves no trace.
  void twoRunsGiveTheSameChart() {
    FormFixture fx;
    fx.runWithEnter("29", "12", "1975");
    const QImage first = fx.form->Image->image();
    QVERIFY(WithoutTimeOfDay(first) != WithoutTimeOfDay(BackgroundImage()));
    QTest::mouseClick(fx.form->Novy, Qt::LeftButton);
    QTest::mouseClick(fx.form->Spust, Qt::LeftButton);
    QVERIFY(ChartShown(*fx.form));
    QCOMPARE(WithoutTimeOfDay(fx.form->Image->image()), WithoutTimeOfDay(first));

    QTest::mouseClick(fx.form->Novy, Qt::LeftButton);
    fx.runWithEnter("1", "1", "2001");
    QVERIFY(WithoutTimeOfDay(fx.form->Image->image()) != WithoutTimeOfDay(first));
    QTest::mouseClick(fx.form->Novy, Qt::LeftButton);
    fx.runWithEnter("29", "12", "1975");
    QCOMPARE(WithoutTimeOfDay(fx.form->Image->image()), WithoutTimeOfDay(first));
  }

  // A refused date keeps what was typed: its boxes as the date check gives
  // them, then date entry with the fields as typed, the first refused field
  // (the day before the month) selected, on the clean background.
  void rejectedDateShowsItsBoxesThenKeepsTheFields() {
    const QString month = QStringLiteral("Chybne zadany mesiac!");
    const QString day = QStringLiteral("Chybne zadany den!");
    struct Case {
      const char* day;
      const char* month;
      QStringList texts;
      int selected;  // the field selected after the boxes, 1 or 2
    };
    const Case cases[] = {
        {"5", "13", {month}, 2},
        {"0", "3", {day}, 1},
        {"32", "0", {month, day}, 1},
        {"30", "2", {day}, 1},  // 1980 is a leap year: 29 February would pass
        {"31", "4", {day}, 1},
    };
    for (const Case& c : cases) {
      FormFixture fx;
      fx.runWithEnter(c.day, c.month, "1980");
      QStringList texts;
      for (const auto& [text, caption] : fx.recorded.messages) {
        texts << text;
        QCOMPARE(caption, QStringLiteral("Chyba"));
      }
      QCOMPARE(texts, c.texts);
      // The boxes come once the run has let go of its folder, so that another
      // window's run there never waits for this user.
      for (bool visible : fx.recorded.windowVisibleAtMessage) QVERIFY(visible);
      QCOMPARE(fx.recorded.folderFreeAtMessage, QList<bool>(c.texts.size(), true));
      QCOMPARE(fx.recorded.rowAtBox, QList<std::optional<Row>>(c.texts.size(), Row::DateEntry));
      QVERIFY(fx.form->isVisible());
      QVERIFY(DateEntryShown(*fx.form));
      QCOMPARE(fx.form->Input1->text(), QString::fromLatin1(c.day));
      QCOMPARE(fx.form->Input2->text(), QString::fromLatin1(c.month));
      QCOMPARE(fx.form->Input3->text(), QStringLiteral("1980"));
      QLineEdit* refused = c.selected == 1 ? fx.form->Input1 : fx.form->Input2;
      QCOMPARE(QApplication::focusWidget(), refused);
      QCOMPARE(refused->selectedText(), refused->text());
      QCOMPARE(fx.form->Image->image(), BackgroundImage());
      QVERIFY(fx.recorded.errors.isEmpty());
    }
  }

  // Only a key pressed once the chart stands presses "Novy vypocet": not the
  // Enter that drew it pressed again at once, nor its repeats while held.
  void onlyAFreshKeyLeavesTheChart() {
    struct Case {
      const char* what;
      std::function<void(FormFixture&)> keys;
      Row row;
    };
    const auto press = [](QWidget* w, Qt::Key key, bool repeat) {
      QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
      QApplication::sendEvent(w, &down);
      QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(), repeat);
      QApplication::sendEvent(w, &up);
    };
    const Case cases[] = {
        {"Enter again at once", [&](FormFixture& fx) { press(fx.focused(), Qt::Key_Return, false); }, Row::Chart},
        {"Space at once", [&](FormFixture& fx) { press(fx.focused(), Qt::Key_Space, false); }, Row::Chart},
        {"Enter held", [&](FormFixture& fx) {
           fx.seeTheChart();
           // Each repeat where the first went: none may leave the chart.
           for (int i = 0; i < 5 && ShownRow(*fx.form) == Row::Chart; ++i) press(fx.form->Novy, Qt::Key_Return, true);
         }, Row::Chart},
        {"Enter once the chart stands", [&](FormFixture& fx) {
           fx.seeTheChart();
           press(fx.focused(), Qt::Key_Return, false);
         }, Row::DateEntry},
        {"a click at once", [&](FormFixture& fx) { QTest::mouseClick(fx.form->Novy, Qt::LeftButton); }, Row::DateEntry},
    };
    for (const Case& c : cases) {
      FormFixture fx;
      fx.runWithEnter("29", "12", "1975");
      QCOMPARE(ShownRow(*fx.form), Row::Chart);
      QCOMPARE(QApplication::focusWidget(), fx.form->Novy);
      c.keys(fx);
      QVERIFY2(ShownRow(*fx.form) == c.row, c.what);
    }
  }

  // A separator typed in the day or the month moves on to the next field
  // with its text selected, so that a whole date typed into the day field
  // fills all three; the year field takes none.
  void separatorsMoveOnToTheNextField() {
    const char* typed[] = {"29.12.1975", "29/12/1975", "29-12-1975", "29 12 1975", "29.12.1975."};
    for (const char* text : typed) {
      FormFixture fx(SixteenthOfJune);
      for (const char* c = text; *c; ++c) QTest::keyClick(fx.focused(), *c);  // each key where the focus is
      QVERIFY2(fx.form->Input1->text() == QLatin1String("29"), text);
      QVERIFY2(fx.form->Input2->text() == QLatin1String("12"), text);
      QVERIFY2(fx.form->Input3->text() == QLatin1String("1975"), text);
      QVERIFY2(QApplication::focusWidget() == fx.form->Input3, text);
    }
  }

  // Another process holds the folder: the window waits with a busy cursor,
  // repaints, takes no key or click, and draws once the folder is free.
  void aRunWaitsForItsFolderAliveAndTakingNoInput() {
    FormFixture fx;
    fx.typeInto(fx.form->Input1, "29");
    fx.typeInto(fx.form->Input2, "12");
    fx.typeInto(fx.form->Input3, "1975");
    testing_support::OutsideLock other;
    bool busy = false, painted = false;
    QTimer::singleShot(200, [&] {
      busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
      QTest::keyClicks(fx.form->Input1, "7");
      QTest::mouseClick(fx.form->Spust, Qt::LeftButton);
      PaintWatch watch(fx.form->Image);
      fx.form->Image->update();
      QTest::qWait(100);
      painted = watch.painted;
      other.Release();
    });
    QTest::keyClick(fx.form->Input3, Qt::Key_Return);
    QVERIFY(busy);
    QVERIFY(painted);
    QVERIFY(ChartShown(*fx.form));
    QCOMPARE(fx.form->Input1->text(), QStringLiteral("29"));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(fx.recorded.errors.isEmpty());
    QVERIFY2(SheetText().rfind("29.12.1975# A B #", 0) == 0, SheetText().c_str());
  }

  // Held for longer than the wait: the Slovak box, date entry on the clean
  // background, no scratch file. The clock runs a second at every look.
  void aRunThatWaitsTooLongShowsItsBoxAndStaysInDateEntry() {
    auto start = std::chrono::steady_clock::now();
    FormFixture fx([&](FormServices& services) {
      services.clock = [&] { return start += std::chrono::seconds(1); };
    });
    testing_support::OutsideLock other;
    fx.runWithEnter("29", "12", "1975");
    QCOMPARE(fx.recorded.errors, QStringList{QStringLiteral("Iný výpočet v priečinku '%1' neskončil do 10 sekúnd.\n"
                                                            "Skúste to znova neskôr.")
                                                 .arg(QDir::currentPath())});
    QVERIFY(DateEntryShown(*fx.form));
    QCOMPARE(fx.form->Image->image(), BackgroundImage());
    QVERIFY(QDir(fx.path(QString())).entryList(QDir::Files).isEmpty());
    QVERIFY(!QApplication::overrideCursor());
    other.Release();
    QTest::keyClick(fx.form->Input3, Qt::Key_Return);
    QVERIFY(ChartShown(*fx.form));
  }

  void validDateLeavesTheWindowOpen() {
    FormFixture fx;
    fx.runWithEnter("29", "2", "2000");
    QVERIFY(fx.recorded.messages.isEmpty());
    QVERIFY(fx.form->isVisible());
  }

  void unwritableDirectoryShowsTheErrorAndStaysInDateEntry() {
    FormFixture fx;
    fx.runWithEnter("29", "12", "1975");
    QTest::mouseClick(fx.form->Novy, Qt::LeftButton);
    QVERIFY(QDir(fx.path(QString())).mkdir(QStringLiteral("gone")));
    QVERIFY(QDir::setCurrent(fx.path(QStringLiteral("gone"))));
    QVERIFY(QDir(fx.path(QString())).rmdir(QStringLiteral("gone")));

    QTest::mouseClick(fx.form->Spust, Qt::LeftButton);
    QCOMPARE(fx.recorded.errors, QStringList{QStringLiteral("Výpočet zlyhal pri práci so súborom 'vydata.123'.\n"
                                                            "Príčina: súbor alebo priečinok neexistuje.")});
    QVERIFY(DateEntryShown(*fx.form));
    QVERIFY(fx.form->isVisible());
    QCOMPARE(fx.form->Image->image(), BackgroundImage());
  }

  // A working folder the run may not write: the box names the folder and
  // where to start numchart instead, never a scratch file.
  void readOnlyWorkingFolderIsNamedWithWhatToDo() {
    FormFixture fx;
    // root writes into any folder of its own file system: then a read-only
    // file system's folder, where there is one.
    QString folder = fx.path(QStringLiteral("readonly"));
    QVERIFY(QDir(fx.path(QString())).mkdir(QStringLiteral("readonly")));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    if (QFileInfo(folder).isWritable()) folder = QStringLiteral("/proc/sys");
    if (QFileInfo(folder).isWritable()) QSKIP("no folder here that this user may not write");
    QVERIFY(QDir::setCurrent(folder));
    QTest::mouseClick(fx.form->Spust, Qt::LeftButton);
    QCOMPARE(fx.recorded.errors.size(), 1);
    const QString error = fx.recorded.errors.first();
    QVERIFY2(error.startsWith(QStringLiteral("Výpočet zlyhal: numchart nemôže zapisovať svoje pracovné súbory do "
                                             "priečinka '%1'.\nPríčina: ").arg(QDir::currentPath())),
             qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral(".\nSpustite numchart v priečinku, do ktorého môžete zapisovať.")),
             qPrintable(error));
    QVERIFY2(!error.contains(QStringLiteral(".123")) && !error.contains(QStringLiteral("hodina")), qPrintable(error));
    QVERIFY(DateEntryShown(*fx.form));
    QFile::setPermissions(fx.path(QStringLiteral("readonly")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // Ctrl+P prints, Ctrl+S saves and Ctrl+N starts a new calculation in the
  // chart state, each named in its button's tooltip; in date entry the same
  // keys do none of it and change no field.
  void chartStateShortcutsAndTheirTooltips() {
    struct CountingTarget : PrintTarget {
      QString Print(const PrintJob&) override {
        ++jobs;
        return {};
      }
      int jobs = 0;
    };
    const auto target = std::make_shared<CountingTarget>();
    FormFixture fx([&](FormServices& s) { s.printer = target; });
    TForm1& form = *fx.form;
    const struct {
      QPushButton* button;
      Qt::Key key;
      const char* tooltip;
    } cases[] = {
        {form.Tlac, Qt::Key_P, "Vytlačiť graf (Ctrl+P)"},
        {form.Uloz, Qt::Key_S, "Uložiť graf do súboru (Ctrl+S)"},
        {form.Novy, Qt::Key_N, "Zadať nový dátum (Ctrl+N)"},
    };
    for (const auto& c : cases) QCOMPARE(c.button->toolTip(), QString::fromUtf8(c.tooltip));

    // In date entry as the window opens, and as Ctrl+N leaves the chart:
    // no job and no dialog beyond those so far, and the day as it was.
    const auto dateEntryKeepsItsKeys = [&](int jobs, int dialogs) {
      for (const auto& c : cases) {
        const QString day = form.Input1->text();
        QTest::keyClick(form.Input1, c.key, Qt::ControlModifier);
        QCOMPARE(target->jobs, jobs);
        QCOMPARE(fx.recorded.offeredSaveNames.size(), dialogs);
        QVERIFY(DateEntryShown(form));
        QCOMPARE(form.Input1->text(), day);
      }
    };
    dateEntryKeepsItsKeys(0, 0);

    fx.runWithEnter("29", "12", "1975");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(target->jobs, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(fx.recorded.offeredSaveNames.size(), 1);
    QVERIFY(ChartShown(form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(DateEntryShown(form));
    QCOMPARE(QApplication::focusWidget(), form.Input1);
    dateEntryKeepsItsKeys(1, 1);
    QVERIFY(fx.recorded.errors.isEmpty());
  }
};

NUMCHART_WINDOW_TEST(Form1Test);

}  // namespace numchart::test

#include "form1_test.moc"
