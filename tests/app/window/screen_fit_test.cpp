// The window on the screen it opens on: moved just enough, and where it is
// still too large, with its chart drawn smaller.
#include <QTest>

#include "app/window/screen_fit.h"
#include "app/window/window_test_registry.h"

namespace numchart::test {

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void frameIsMovedJustEnoughToFit() {
    const QRect screen(0, 0, 800, 600);
    const struct {
      QRect frame;
      QPoint place;
    } cases[] = {
        {{235, 99, 683, 579}, {117, 21}},    // over the right and the bottom edge
        {{235, 10, 500, 400}, {235, 10}},    // inside: kept
        {{-40, -5, 500, 400}, {0, 0}},       // over the left and the top edge
        {{0, 0, 800, 600}, {0, 0}},          // exactly the screen
        {{235, 99, 1000, 700}, {0, 0}},      // larger: the top-left corner inside
    };
    for (const auto& c : cases) QCOMPARE(PlaceToFit(c.frame, screen), c.place);
    // A second screen to the right of the first.
    QCOMPARE(PlaceToFit(QRect(1900, 900, 683, 579), QRect(1280, 0, 1280, 1024)), QPoint(1877, 445));
  }

  // The client area of 667 by 541 holds the 640 by 480 chart; the frame
  // adds 4 on the sides and 30 in height.
  void chartShrinksOnlyWhereTheWindowCannotFit() {
    const QSize client(667, 541), chart(640, 480);
    const QMargins frame(2, 26, 2, 4);
    const struct {
      QSize available;
      double scale;
    } cases[] = {
        {{1280, 1024}, 1.0},
        {{671, 571}, 1.0},             // exactly
        {{640, 512}, 421.0 / 480},     // scale 2 on 1280 by 1024: the height decides
        {{600, 1000}, 569.0 / 640},    // a narrow screen: the width decides
    };
    for (const auto& c : cases) {
      const double scale = ChartScaleToFit(client, chart, frame, c.available);
      QVERIFY2(qAbs(scale - c.scale) < 1e-9, qPrintable(QString::number(scale)));
      // What is left fits.
      const QSize shrunk(client.width() - qRound(chart.width() * (1 - scale)),
                         client.height() - qRound(chart.height() * (1 - scale)));
      QVERIFY(shrunk.grownBy(frame).width() <= c.available.width());
      QVERIFY(shrunk.grownBy(frame).height() <= c.available.height());
    }
  }
};

NUMCHART_WINDOW_TEST(ScreenFitTest);

}  // namespace numchart::test

#include "screen_fit_test.moc"
