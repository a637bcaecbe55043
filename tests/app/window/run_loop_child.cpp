// A window in a process of its own that runs a list of dates again and again
// the way a user does (type the date, Enter, "Novy vypocet") in the current
// working directory, and writes each run's Sheet to a file, so that a test
// can run windows side by side with other processes in one folder.
// Usage: run_loop_child OUT_DIR TAG RUNS DAY.MONTH.YEAR...
// Each Sheet goes to OUT_DIR/DAY.MONTH.YEAR_TAG_N.sheet; an error box or a
// run that does not reach the chart ends the program with status 1.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "app/window/form1.h"
#include "sheet/sheet.h"

using namespace numchart;

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() < 5) {
    std::fprintf(stderr, "usage: run_loop_child OUT_DIR TAG RUNS DAY.MONTH.YEAR...\n");
    return 64;
  }
  const QString outDir = args[1], tag = args[2];
  const int runs = args[3].toInt();
  const QStringList dates = args.mid(4);

  QStringList errors;
  FormServices services = DefaultFormServices();
  services.showError = [&errors](QWidget*, const QString& text) { errors << text; };
  services.showMessage = [&errors](QWidget*, const QString& text, const QString&) { errors << text; };
  TForm1 form(std::move(services));
  form.show();

  for (int i = 0; i < runs; ++i) {
    const QString& date = dates[i % dates.size()];
    const QStringList fields = date.split('.');
    QLineEdit* inputs[] = {form.Input1, form.Input2, form.Input3};
    for (int f = 0; f < 3; ++f) inputs[f]->setText(fields.value(f));
    QTest::keyClick(form.Input3, Qt::Key_Return);
    if (!errors.isEmpty() || !form.Novy->isVisible()) {
      std::fprintf(stderr, "run %d of %s: %s\n", i, qPrintable(date),
                   errors.isEmpty() ? "no chart" : qPrintable(errors.join(" / ")));
      return 1;
    }
    QFile out(QStringLiteral("%1/%2_%3_%4.sheet").arg(outDir, date, tag).arg(i));
    const std::string_view sheet = SheetContent();
    if (!out.open(QIODevice::WriteOnly) || out.write(sheet.data(), qint64(sheet.size())) != qint64(sheet.size())) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(out.fileName()), qPrintable(out.errorString()));
      return 1;
    }
    QTest::mouseClick(form.Novy, Qt::LeftButton);
  }
  return 0;
}
