#pragma once
// The window tests live in several QTest classes; each file registers its own
// and main_test.cpp runs them all in one QApplication.
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace numchart::test {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<TestFactory>& WindowTests() {
  static std::vector<TestFactory> tests;
  return tests;
}

inline bool RegisterWindowTest(TestFactory factory) {
  WindowTests().push_back(std::move(factory));
  return true;
}

}  // namespace numchart::test

#define NUMCHART_WINDOW_TEST(Class)                  \
  [[maybe_unused]] static const bool registered##Class = \
      ::numchart::test::RegisterWindowTest([] { return std::unique_ptr<QObject>(new Class); })
