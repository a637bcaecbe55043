// Runs every registered window test class in one offscreen QApplication.
#include <QApplication>
#include <QTest>

#include "app/window/window_test_registry.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // A rejected date closes the window; that must not end the test program.
  QApplication::setQuitOnLastWindowClosed(false);
  int failed = 0;
  for (const auto& make : numchart::test::WindowTests()) {
    const std::unique_ptr<QObject> test = make();
    failed += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
  }
  return failed;
}
