#pragma once
// Keeps the main window on the screen it opens on while it settles there:
// moved just enough to lie inside the screen's free area, and where even
// that is too small (a large scale on a small screen), with its chart drawn
// smaller and the rows below it moved up with it. Once settled, the window
// stays where the user puts it. The arithmetic is screen_fit's.
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace numchart {

class ScreenFitter : public QObject {
 public:
  // The window's controls stand at their places in the layout table.
  explicit ScreenFitter(QWidget& window);

  // Every event the window has handled: its show, paint, moves and resizes.
  void Handled(QEvent::Type type);

 private:
  // Moves the window into the screen it opens on, and where it is still
  // too large, draws the chart smaller.
  void FitOnScreen();
  // Fits again, tries times, while the window settles on its screen.
  void FitOnceFramed(int tries);
  void SetChartScale(double scale);

  QWidget& window_;
  std::vector<QWidget*> pictures_;                      // drawn smaller together
  std::vector<std::pair<QWidget*, QPoint>> rowPlaces_;  // the rows' controls at their stored places
  std::optional<double> largestScale_;  // of the chart since the window was shown
  bool settling_ = false;  // fitted again at every move and resize
  bool fitting_ = false;
  bool paintedSinceShow_ = false;
};

}  // namespace numchart
