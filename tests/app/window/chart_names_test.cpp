// What names a chart on show outside it: the print job's title and the name
// the save dialog suggests, with the person's name when the chart has one.
#include <QTest>

#include "app/window/chart_date.h"
#include "app/window/print_chart.h"
#include "app/window/save_name.h"
#include "app/window/window_test_registry.h"

namespace numchart::test {

class ChartNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void theNameAsTypedTitlesThePrintJobAndNamesTheFileSafely() {
    const struct {
      QString name, title, stem;
    } cases[] = {
        {"", "numchart 29.12.1975", "numchart-29-12-1975"},
        {"   ", "numchart 29.12.1975", "numchart-29-12-1975"},
        {QStringLiteral(u"  Jana Nováková "), QStringLiteral(u"numchart Jana Nováková, 29.12.1975"),
         "numchart-Jana-Novakova-29-12-1975"},
        {QStringLiteral(u"Anna-Mária O’Neill"), QStringLiteral(u"numchart Anna-Mária O’Neill, 29.12.1975"),
         "numchart-Anna-Maria-ONeill-29-12-1975"},
        // A refused name was never on a chart.
        {"Jana 5", "numchart 29.12.1975", "numchart-29-12-1975"},
    };
    for (const auto& c : cases) {
      const ChartDate date = ChartDateOf("29", "12", "1975", c.name);
      QCOMPARE(PrintJobTitle(date), c.title);
      QCOMPARE(SuggestedSaveStem(date), c.stem);
    }
  }
};

NUMCHART_WINDOW_TEST(ChartNamesTest);

}  // namespace numchart::test

#include "chart_names_test.moc"
