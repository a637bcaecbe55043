#include <QApplication>
#include <cstdio>
#include <cstdlib>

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
  if (!numchart::DisplayAvailable(env, std::vector<std::string>(argv, argv + argc))) {
    std::fprintf(stderr, "%s\n", numchart::NoDisplayText);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("numchart"));
  numchart::InstallQtTranslation(app);  // without it Qt's texts stay English
  numchart::TForm1 Form1;
  Form1.show();
  // Load the chart font while the window opens, not on the first click.
  numchart::WarmChartFontAfterFirstPaint(Form1.Image);
  return app.exec();
}
