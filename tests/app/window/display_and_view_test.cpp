// The command line and the display check of the program start, and the chart view at every ratio.
#include <QPainter>
#include <QTest>
#include <map>
#include <optional>

#include "app/version.h"
#include "app/window/chart_view.h"
#include "app/window/command_line.h"
#include "app/window/display_check.h"
#include "app/window/form_fixture.h"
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

  // --now fixes the moment the window opens for; a bad one is named.
  void commandLineTakesAFixedMoment() {
    const struct {
      std::vector<std::string> args;
      std::optional<int> day;  // of the moment, when there is one
      const char* error;
    } cases[] = {
        {{"numchart"}, std::nullopt, ""},
        {{"numchart", "--now", "2026-06-16 12:00:00"}, 16, ""},
        {{"numchart", "-platform", "xcb", "--now=2024-02-29 23:59:59"}, 29, ""},
        {{"numchart", "--now", "2023-02-29 12:00:00"}, std::nullopt, "--now wants \"YYYY-MM-DD HH:MM:SS\", not '2023-02-29 12:00:00'"},
        {{"numchart", "--now"}, std::nullopt, "--now needs a moment: \"YYYY-MM-DD HH:MM:SS\""},
    };
    for (const auto& c : cases) {
      const WindowMoment m = WindowMomentOf(c.args);
      QCOMPARE(m.error, std::string(c.error));
      QCOMPARE(m.now ? std::optional<int>(m.now->day) : std::nullopt, c.day);
    }
    FormFixture fx([](FormServices& s) { s.now = LocalMoment{2026, 3, 5, 9, 0, 0}; });
    QCOMPARE(fx.form->Input1->text(), QStringLiteral("5"));
    QCOMPARE(fx.form->Input2->text(), QStringLiteral("3"));
  }

  // At ratio 1 the view shows the chart picture itself; on a scaled screen
  // the chart drawn again as vectors at that ratio, pixel for pixel what
  // numchart-render --scale writes.
  void viewShowsThePictureAtOneAndVectorsOnAScaledScreen() {
    FormFixture fx;
    fx.runWithEnter("29", "12", "1975");
    const ChartImage chart = fx.form->Image->chart();
    QVERIFY(!chart.draws().empty());
    ChartView view;
    view.resize(640, 480);
    view.setChart(chart);
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
      const QImage expected = chart.Scaled(ratio);
      QImage screen(expected.size(), QImage::Format_RGB32);
      screen.setDevicePixelRatio(ratio);
      screen.fill(Qt::red);
      view.render(&screen);
      screen.setDevicePixelRatio(1.0);
      QVERIFY2(screen == expected, qPrintable(QStringLiteral("ratio %1").arg(ratio)));
    }
    QCOMPARE(chart.Scaled(1.0), chart.image());
    QCOMPARE(chart.Scaled(2.0).size(), QSize(1280, 960));
  }
};

NUMCHART_WINDOW_TEST(DisplayAndViewTest);

}  // namespace numchart::test

#include "display_and_view_test.moc"
