// The window speaks the chart: in the chart state the chart has an
// accessible name and description holding its readings, and Ctrl+C copies
// them; the date fields keep refusing the clipboard.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "app/window/chart_view.h"
#include "app/window/form_fixture.h"
#include "app/window/window_test_registry.h"

namespace numchart::test {

namespace {

// Every text the chart draws, missing from text; empty when all are there.
QStringList MissingDrawnTexts(const TForm1& form, const QString& text) {
  QStringList missing;
  for (const DrawnText& d : form.Image->chart().draws()) {
    if (!text.contains(QString::fromStdString(d.text))) missing << QString::fromStdString(d.text);
  }
  return missing;
}

}  // namespace

class ChartReadingsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void chartStateSpeaksAndCopiesTheReadings() {
    FormFixture fx;
    QVERIFY(fx.activeOk);
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(fx.form->Image);
    QVERIFY(chart);
    QVERIFY(chart->text(QAccessible::Description).isEmpty());  // the background alone says nothing

    fx.runWithEnter("29", "12", "1975");
    QCOMPARE(fx.form->windowTitle(), QStringLiteral("numchart"));
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Zadany datum: 29.12.1975"));
    const QString description = chart->text(QAccessible::Description);
    QVERIFY(description.contains(QStringLiteral("\nKarmicky sucet: 9(36)\n")));
    QCOMPARE(MissingDrawnTexts(*fx.form, description), QStringList());

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(fx.form.get(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, description);
    QCOMPARE(MissingDrawnTexts(*fx.form, copied), QStringList());
  }

  void dateFieldsKeepRefusingTheClipboard() {
    FormFixture fx;
    fx.runWithEnter("29", "12", "1975");
    fx.seeTheChart();
    QTest::keyClick(fx.form->Novy, Qt::Key_Space);  // back to date entry
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    fx.form->Input1->selectAll();
    QTest::keyClick(fx.form->Input1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("77"));  // neither the field nor the chart copied
    QTest::keyClick(fx.form->Input1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fx.form->Input1->text(), QStringLiteral("29"));
  }

  // Tab into the chart, then the arrows: each reading's working in turn, as
  // the chart's accessible name and description (the tooltip is the Xvfb
  // test's, on a real display); leaving
  // the chart gives back the name and the description of all the readings.
  void theKeyboardReachesEachReadingsWorking() {
    FormFixture fx;
    fx.runWithEnter("29", "12", "1975");
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(fx.form->Image);
    QVERIFY(chart);
    const QString allNames = chart->text(QAccessible::Name), all = chart->text(QAccessible::Description);
    QTest::keyClick(fx.focused(), Qt::Key_Backtab);  // from Novy vypocet to Tlac
    QTest::keyClick(fx.focused(), Qt::Key_Backtab);  // and round to the chart
    QCOMPARE(QApplication::focusWidget(), fx.form->Image);
    const struct {
      Qt::Key key;
      const char* name;  // the first line of the working
    } steps[] = {
        {Qt::Key_unknown, "Zadany datum: 29.12.1975"},
        {Qt::Key_Right, nullptr},  // the time of day, whatever it is
        {Qt::Key_Right, "Osobnostne cislo: 11-Nevyvazenost"},
        {Qt::Key_Down, "Karmicky sucet: 9(36)"},
        {Qt::Key_Left, "Osobnostne cislo: 11-Nevyvazenost"},
        {Qt::Key_Home, "Zadany datum: 29.12.1975"},
        {Qt::Key_Up, "Zadany datum: 29.12.1975"},  // the first stays the first
    };
    for (const auto& step : steps) {
      if (step.key != Qt::Key_unknown) QTest::keyClick(fx.form->Image, step.key);
      const QString name = chart->text(QAccessible::Name), description = chart->text(QAccessible::Description);
      if (step.name) QCOMPARE(name, QString::fromLatin1(step.name));
      QVERIFY2(description.startsWith(name + QLatin1Char('\n')), qPrintable(description));  // then its steps
    }
    QTest::keyClick(fx.form->Image, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fx.form->Tlac);  // round to the row's first button
    QCOMPARE(chart->text(QAccessible::Name), allNames);
    QCOMPARE(chart->text(QAccessible::Description), all);
  }
};

NUMCHART_WINDOW_TEST(ChartReadingsWindowTest);

}  // namespace numchart::test

#include "chart_readings_window_test.moc"
