#pragma once
// The chart row: "Tlac", "Novy vypocet" and "Uloz", each with its key named
// in its tooltip, and Ctrl+C for the readings as plain text. Its keys work
// only while the row shows, so that the date fields keep theirs, and a key
// presses a button only when it was pressed once the row stood: the Enter
// that drew the chart, held or pressed twice, never takes it away.
#include <QKeySequence>
#include <QObject>
#include <chrono>
#include <functional>
#include <vector>

class QPushButton;
class QShortcut;
class QWidget;

namespace numchart {

class ChartView;

class ChartRow : public QObject {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // The row's buttons on the window, at their places, hidden; Ctrl+C copies
  // the readings of the chart that view shows; clock tells how long the row
  // has stood.
  ChartRow(QWidget& window, const ChartView& view, Clock clock);

  QPushButton* const Tlac;
  QPushButton* const Novy;
  QPushButton* const Uloz;
  QPushButton* const Porovnat;  // two people side by side

  void SetShown(bool shown);
  // Ctrl+C in the chart state: the readings as plain text.
  void CopyReadings() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QShortcut* ButtonShortcut(QWidget& window, QPushButton* button, QKeySequence::StandardKey key, const char* what);

  const ChartView& view_;
  std::vector<QShortcut*> shortcuts_;  // only while the row shows
  Clock clock_;
  std::chrono::steady_clock::time_point shownAt_;
  bool keyFromBefore_ = false;         // the key down now was pressed before the row stood
  int heldKey_ = 0;                    // that key, let go of at
  quint64 heldReleasedAt_ = 0;
};

}  // namespace numchart
