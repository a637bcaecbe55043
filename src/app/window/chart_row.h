#pragma once
// The chart row: "Tlac", "Novy vypocet" and "Uloz", each with its key named
// in its tooltip, and Ctrl+C for the readings as plain text. Its keys work
// only while the row shows, so that the date fields keep theirs.
#include <QKeySequence>
#include <vector>

class QPushButton;
class QShortcut;
class QWidget;

namespace numchart {

class ChartView;

class ChartRow {
 public:
  // The row's buttons on the window, at their places, hidden; Ctrl+C copies
  // the readings of the chart that view shows.
  ChartRow(QWidget& window, const ChartView& view);

  QPushButton* const Tlac;
  QPushButton* const Novy;
  QPushButton* const Uloz;
  QPushButton* const Porovnat;  // two people side by side

  void SetShown(bool shown);
  // Ctrl+C in the chart state: the readings as plain text.
  void CopyReadings() const;

 private:
  QShortcut* ButtonShortcut(QWidget& window, QPushButton* button, QKeySequence::StandardKey key, const char* what);

  const ChartView& view_;
  std::vector<QShortcut*> shortcuts_;  // only while the row shows
};

}  // namespace numchart
