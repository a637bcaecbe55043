// The first chart of a process against the later ones: starts the window the
// way numchart's main does, lets it open, then clicks "Prepocitaj" and times
// each click until the chart is painted. Prints "first_ms N" and one
// "later_ms N" for each later chart. Runs in the working directory, where
// the scratch files of the runs come and go.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "app/window/chart_view.h"
#include "app/window/font_warmup.h"
#include "app/window/form1.h"

namespace {

void ProcessFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double ClickToPainted(numchart::TForm1& form) {
  form.Input1->setText(QStringLiteral("29"));
  form.Input2->setText(QStringLiteral("12"));
  form.Input3->setText(QStringLiteral("1975"));
  QElapsedTimer t;
  t.start();
  form.Spust->click();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  // As numchart's main: the form, shown, and the font warmed once it is open.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("numchart"));
  numchart::TForm1 Form1;
  Form1.show();
  numchart::WarmChartFontAfterFirstPaint(Form1.Image);
  ProcessFor(500);  // the user reads the window before clicking

  std::printf("first_ms %.3f\n", ClickToPainted(Form1));
  for (int i = 0; i < 4; ++i) {
    Form1.NovyClick();
    ProcessFor(20);
    std::printf("%s %.3f\n", i == 0 ? "second_ms" : "later_ms", ClickToPainted(Form1));
  }
  return 0;
}
