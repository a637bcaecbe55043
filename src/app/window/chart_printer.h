#pragma once
// Printing the chart on show, as "Tlac" does: one job under the chart's
// date, to the default printer or the one the user chooses; a failure is
// shown in its box. Everything it asks of the desktop goes through
// FormServices.
#include "app/window/chart_date.h"
#include "app/window/form_services.h"
#include "chart/qt/chart_image.h"

class QWidget;

namespace numchart {

class ChartPrinter {
 public:
  ChartPrinter(const FormServices& services, QWidget* parent);
  void Print(const ChartImage& chart, const ChartDate& date);

 private:
  const FormServices& services_;
  QWidget* parent_;
};

}  // namespace numchart
