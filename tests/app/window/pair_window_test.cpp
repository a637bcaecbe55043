// "Porovnat" in the window: the second person typed into its dialog by
// keys, the pair's window with both charts, the count, the table of both
// with the shared first and their working; a refused date said in its box,
// naming the second person, and asked for again with what was typed.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>

#include "app/window/pair_chooser.h"
#include "app/window/pair_window.h"
#include "chart/pair_svg.h"
#include "app/window/window_test_registry.h"
#include "form_fixture.h"

namespace numchart::test {

namespace {

// The second person typed as people type: the name, then Tab to each date
// field, then Enter.
void TypeSecond(PairChooser& chooser, const QString& name, const QString& day, const QString& month,
                const QString& year) {
  QCOMPARE(QApplication::focusWidget(), chooser.name);
  TypeText(chooser.name, name);
  for (const QString& text : {day, month, year}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// A user takes longer than a double click between seeing the chart and
// pressing one of its row's buttons: the clock moves a second at every look.
void UserPace(FormServices& services) {
  auto at = std::chrono::steady_clock::now();
  services.clock = [at]() mutable { return at += std::chrono::seconds(1); };
}

PairWindow* ShownPair() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* pair = qobject_cast<PairWindow*>(w); pair && pair->isVisible()) return pair;
  }
  return nullptr;
}

}  // namespace

class PairWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void secondPersonByKeysGivesThePair() {
    FormFixture fx(UserPace);
    fx.runWithEnter("29", "12", "1975");
    WhenDialogOpens<PairChooser>([](PairChooser& c) { TypeSecond(c, QStringLiteral("Peter Kováč"), "5", "3", "1980"); });
    // From "Novy vypocet", where the chart row takes the focus, Tab to "Uloz" and on to "Porovnat".
    QCOMPARE(fx.focused(), static_cast<QWidget*>(fx.form->Novy));
    QTest::keyClick(fx.focused(), Qt::Key_Tab);
    QTest::keyClick(fx.focused(), Qt::Key_Tab);
    QCOMPARE(fx.focused(), static_cast<QWidget*>(fx.form->Porovnat));
    QTest::keyClick(fx.focused(), Qt::Key_Space);
    PairWindow* pair = ShownPair();
    QVERIFY(pair);
    QCOMPARE(pair->windowTitle(), QStringLiteral("numchart – 29.12.1975 a Peter Kováč, 5.3.1980"));
    const QRegularExpressionMatch count = QRegularExpression("^Zhodné: (\\d+) z (\\d+)$").match(pair->count->text());
    QVERIFY2(count.hasMatch(), qPrintable(pair->count->text()));
    const int shared = count.captured(1).toInt();
    QVERIFY(shared > 0 && shared < count.captured(2).toInt());
    QTableWidget* table = pair->readings;
    QCOMPARE(table->rowCount(), count.captured(2).toInt());
    for (int r = 0; r < table->rowCount(); ++r) {
      QCOMPARE(table->item(r, 3)->text(), r < shared ? QStringLiteral("zhodné") : QStringLiteral("rozdielne"));
      QCOMPARE(table->item(r, 0)->font().underline(), r < shared);
    }
    // A row chosen by the keys shows the working of both.
    QTest::keyClick(table, Qt::Key_Down);
    const int row = table->currentRow();
    QVERIFY(row >= 0);
    const QString working = pair->working->text();
    QVERIFY2(working.startsWith(table->item(row, 0)->text()), qPrintable(working));
    QVERIFY2(working.contains(QStringLiteral("Peter Kováč, 5.3.1980: ") + table->item(row, 2)->text()), qPrintable(working));
    QVERIFY(pair->view->accessibleDescription().startsWith(pair->count->text()));
    // The karmic sum's working shows in the tooltip over the right chart.
    const double unit = std::min(pair->view->width() / double(kPairWidth), pair->view->height() / double(kPairHeight));
    const SlotPlace& place = PlaceOf(Slot::KarmicSum);
    const QPoint at(int((kChartWidth + kPairGap + place.x + 3) * unit), int((kPairTitleHeight + place.y + 5) * unit));
    QVERIFY2(pair->view->WorkingAt(at).startsWith(QStringLiteral("Peter Kováč, 5.3.1980 - Karmicky sucet: 8(26)")),
             qPrintable(pair->view->WorkingAt(at)));
    pair->close();
  }

  void aRefusedDateNamesTheSecondPersonAndKeepsWhatWasTyped() {
    FormFixture fx(UserPace);
    fx.runWithEnter("29", "12", "1975");
    QStringList keptAtSecondAsk;
    WhenDialogOpens<PairChooser>([&keptAtSecondAsk](PairChooser& c) {
      TypeSecond(c, QStringLiteral("Ema"), "31", "4", "2000");
      WhenDialogOpens<PairChooser>([&keptAtSecondAsk](PairChooser& again) {
        for (QLineEdit* f : {again.name, again.day, again.month, again.year}) keptAtSecondAsk << f->text();
        again.reject();
      });
    });
    fx.form->Porovnat->click();
    QCOMPARE(fx.recorded.messages.size(), 1);
    QCOMPARE(fx.recorded.messages[0].first, QStringLiteral("Druhá osoba: Chybne zadany den!"));
    QCOMPARE(keptAtSecondAsk, (QStringList{"Ema", "31", "4", "2000"}));
    QVERIFY(!ShownPair());
  }
};

NUMCHART_WINDOW_TEST(PairWindowTest);

}  // namespace numchart::test

#include "pair_window_test.moc"
