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
};

NUMCHART_WINDOW_TEST(ChartReadingsWindowTest);

}  // namespace numchart::test

#include "chart_readings_window_test.moc"
