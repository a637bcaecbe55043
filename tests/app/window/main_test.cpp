// Runs every registered window test class in one offscreen QApplication.
// Test functions may be named as "Class::function" (or "Class" for all of
// its functions); other arguments go to every class.
#include <QApplication>
#include <QTest>

#include "app/window/window_test_registry.h"

namespace {

int RunOne(QObject& test, const QStringList& options, const QStringList& selected) {
  const QString prefix = QString::fromLatin1(test.metaObject()->className()).section(QStringLiteral("::"), -1) + "::";
  QStringList args = options;
  bool wanted = selected.isEmpty();
  for (const QString& name : selected) {
    if (name == prefix.chopped(2)) wanted = true;
    if (name.startsWith(prefix)) {
      args << name.mid(prefix.size());
      wanted = true;
    }
  }
  return wanted ? QTest::qExec(&test, args) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // A rejected date closes the window; that must not end the test program.
  QApplication::setQuitOnLastWindowClosed(false);
  QStringList options{QApplication::arguments().value(0)}, selected;
  const QStringList given = QApplication::arguments().mid(1);
  for (qsizetype i = 0; i < given.size(); ++i) {
    const QString& arg = given[i];
    if (arg.startsWith('-')) {
      options << arg;
      // The options of QTest that take a value.
      if ((arg == "-o" || arg == "-maxwarnings" || arg == "-eventdelay" || arg == "-keydelay" ||
           arg == "-mousedelay" || arg == "-platform") && i + 1 < given.size()) {
        options << given[++i];
      }
    } else {
      selected << arg;
    }
  }
  int failed = 0;
  for (const auto& make : numchart::test::WindowTests()) {
    const std::unique_ptr<QObject> test = make();
    failed += RunOne(*test, options, selected) != 0 ? 1 : 0;
  }
  return failed;
}
