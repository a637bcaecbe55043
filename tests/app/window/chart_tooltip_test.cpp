// The window's tooltip over a reading says its working as the table worked
// out by hand says it (tests/support/working_hand_table.h), headed by the
// reading's name and text; over a reading's own place on the chart, at the
// size the chart is drawn.
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "app/window/chart_view.h"
#include "app/window/form_fixture.h"
#include "app/window/window_test_registry.h"
#include "chart/reading_names.h"
#include "chart/reading_places.h"
#include "support/working_hand_table.h"

namespace numchart::test {

namespace {

using testing_support::HandReading;

// The reading's box on the chart, and its name and text as the tooltip heads it.
struct Target {
  std::optional<ChartBox> box;
  std::string head;
};

Target TargetOf(const ChartReadings& r, const HandReading& at) {
  const ReadingPlaces places = PlacesOf(r);
  switch (at.kind) {
    case HandReading::Kind::Slot:
      return {places.slotBoxes[static_cast<int>(at.slot)], SlotName(at.slot) + ": " + r[at.slot].value_or("")};
    case HandReading::Kind::Grid:
      return {places.grid[at.row][at.column], GridCellName(at.row, at.column) + ": " + GridRows(r)[at.row][at.column]};
    case HandReading::Kind::Level:
      return {places.levels[at.row][at.column],
              LevelCellName(at.row, at.column) + ": " + LevelRows(r)[at.row][at.column]};
    case HandReading::Kind::Pyramid:
      return {places.pyramid[at.row][at.column],
              PyramidCellName(at.row, at.column) + ": " + PyramidRows(r)[at.row][at.column]};
  }
  return {};
}

}  // namespace

class ChartTooltipTest : public QObject {
  Q_OBJECT

 private slots:
  void theTooltipOverEachReadingSaysItsWorkingByHand() {
    for (const testing_support::HandWorking& c : testing_support::HandWorkingTable()) {
      FormFixture fx;
      fx.runWithEnter(QString::fromStdString(c.day), QString::fromStdString(c.month), QString::fromStdString(c.year));
      ChartView* view = fx.form->Image;
      const std::optional<ChartReadings>& readings = view->chart().readings();
      QVERIFY(readings);
      const Target target = TargetOf(*readings, c.at);
      QVERIFY2(target.box, c.what.c_str());
      // The middle of the reading's box, where the view draws it.
      const QPoint atChart(target.box->x + target.box->width / 2, target.box->y + target.box->height / 2);
      const QPoint at(atChart.x() * view->width() / kChartWidth, atChart.y() * view->height() / kChartHeight);
      QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
      QApplication::sendEvent(view, &help);
      QStringList expected = {QString::fromStdString(target.head)};
      for (const std::string& line : c.lines) expected << QString::fromStdString(line);
      QCOMPARE(QToolTip::text().split(QLatin1Char('\n')), expected);
      QToolTip::hideText();
    }
  }
};

NUMCHART_WINDOW_TEST(ChartTooltipTest);

}  // namespace numchart::test

#include "chart_tooltip_test.moc"
