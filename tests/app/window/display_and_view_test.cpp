// The command line and the display check of the program start, and the sharp chart view.
#include <QPainter>
#include <QTest>
#include <map>
#include <optional>

#include "app/version.h"
#include "app/window/chart_view.h"
#include "app/window/command_line.h"
#include "app/window/display_check.h"
#include "app/window/window_test_registry.h"

namespace numchart::test {

class DisplayAndViewTest : public QObject {
  Q_OBJECT

 private slots:
  void needsADisplayOrAnExplicitPlatform() {
    using Env = std::map<std::string, std::string>;
    const struct {
      Env env;
      std::vector<std::string> args;
      bool expected;
    } cases[] = {
        {{}, {"numchart"}, false},
        {{{"DISPLAY", ""}}, {"numchart"}, false},
        {{{"DISPLAY", ":0"}}, {"numchart"}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {"numchart"}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {"numchart"}, true},
        {{}, {"numchart", "-platform", "offscreen"}, true},
    };
    for (const auto& c : cases) {
      const auto env = [&c](const char* name) {
        const auto it = c.env.find(name);
        return it == c.env.end() ? std::string() : it->second;
      };
      QCOMPARE(DisplayAvailable(env, c.args), c.expected);
    }
  }

  // Help and version are answered without a window; anything else, Qt's
  // options included, opens it.
  void commandLineAnswersHelpAndVersion() {
    const std::string version = std::string("numchart ") + Version + "\n" + VersionNotice;
    const struct {
      std::vector<std::string> args;
      std::optional<std::string> expected;
    } cases[] = {
        {{"numchart"}, std::nullopt},
        {{"numchart", "-platform", "offscreen"}, std::nullopt},
        {{"numchart", "--bogus"}, std::nullopt},
        {{"numchart", "--help"}, WindowHelpText},
        {{"numchart", "-platform", "xcb", "-h"}, WindowHelpText},
        {{"numchart", "--version"}, version},
        {{"numchart", "--version", "--help"}, version},
        {{"--help"}, std::nullopt},
    };
    for (const auto& c : cases) QCOMPARE(CommandLineAnswer(c.args), c.expected);
    QVERIFY(QByteArray(WindowHelpText).startsWith("Usage: numchart "));
  }

  // On a screen scaled by two every chart pixel becomes a 2 by 2 block of
  // the same colour: no blending between neighbours.
  void scaledViewKeepsEveryPixelSharp() {
    QImage chart(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < chart.height(); ++y) {
      for (int x = 0; x < chart.width(); ++x) chart.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    ChartView view;
    view.resize(640, 480);
    view.setImage(chart);
    QImage screen(1280, 960, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2.0);
    screen.fill(Qt::red);
    view.render(&screen);
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(320, 241), QPoint(639, 479)}) {
      const QRgb expected = chart.pixel(p);
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) QCOMPARE(screen.pixel(2 * p.x() + dx, 2 * p.y() + dy), expected);
      }
    }
  }
};

NUMCHART_WINDOW_TEST(DisplayAndViewTest);

}  // namespace numchart::test

#include "display_and_view_test.moc"
