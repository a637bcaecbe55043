#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/window/command_line.h"
#include "app/window/display_check.h"
#include "app/window/font_warmup.h"
#include "app/window/form1.h"
#include "app/window/chart_view.h"
#include "app/window/qt_translation.h"

int main(int argc, char** argv) {
  const auto env = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  const std::vector<std::string> args(argv, argv + argc);
  // Help and version need no display.
  if (const auto answer = numchart::CommandLineAnswer(args)) {
    std::fputs(answer->c_str(), stdout);
    return 0;
  }
  const numchart::WindowMoment moment = numchart::WindowMomentOf(args);
  if (!moment.error.empty()) {
    std::fprintf(stderr, "numchart: %s\n", moment.error.c_str());
    return 64;
  }
  if (!numchart::DisplayAvailable(env, args)) {
    std::fprintf(stderr, "%s\n", numchart::NoDisplayText);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("numchart"));
  // The name of the installed desktop entry, so the desktop shows the window under its entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.numchart.numchart"));
  numchart::InstallQtTranslation(app);  // without it Qt's texts stay English
  numchart::FormServices services = numchart::DefaultFormServices();
  services.now = moment.now;
  numchart::TForm1 Form1(std::move(services));
  Form1.show();
  // Load the chart font while the window opens, not on the first click.
  numchart::WarmChartFontAfterFirstPaint(Form1.Image);
  return app.exec();
}
