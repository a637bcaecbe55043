#pragma once
// Two people side by side in a window of their own: both charts as each
// person's alone, titled, the readings they share outlined and counted, a
// table of both with the shared ones first whose rows show their working,
// and the pair printed on one landscape page or saved.
#include <QWidget>
#include <memory>

#include "app/export/person_chart.h"
#include "app/window/form_services.h"
#include "chart/shared_readings.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace numchart {

class ChartSaver;

// One person of the pair: as typed, and the chart drawn for them.
struct PairSide {
  PersonFields person;
  ChartImage chart;
};

// Paints the pair as its page and SVG lay it out, fitted to the widget;
// hovering over a number shows its working.
class PairView : public QWidget {
  Q_OBJECT

 public:
  explicit PairView(QWidget* parent = nullptr);
  void SetPair(const PairSide& left, const PairSide& right, const PairShares& shares);
  // The working of the reading at a point of the widget; empty off every reading.
  QString WorkingAt(const QPoint& point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QRectF PairRect() const;

  const PairSide* sides_[2] = {nullptr, nullptr};
  const PairShares* shares_ = nullptr;
  std::string titles_[2];
};

class PairWindow : public QWidget {
  Q_OBJECT

 public:
  PairWindow(const FormServices& services, QWidget* parent);
  ~PairWindow() override;
  void Show(PairSide left, PairSide right);

  PairView* const view;
  QLabel* const count;
  QTableWidget* const readings;
  QLabel* const working;
  QPushButton* const printButton;
  QPushButton* const saveButton;
  QPushButton* const closeButton;

 private:
  void ShowWorking(int row);
  void Print();
  void Save();

  const FormServices& services_;
  std::unique_ptr<ChartSaver> saver_;
  PairSide sides_[2];
  PairShares shares_;
};

// "Jana Nováková, 29.12.1975", or the date alone.
std::string SideTitle(const PairSide& side);

}  // namespace numchart
