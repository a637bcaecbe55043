#pragma once
// The window's side of a calculation run: the run reads the fields as typed
// and draws into the window's chart picture. The date check's boxes are held
// until the run has let go of its folder, and the window lives on (repaints,
// takes no input) while the run waits for the folder.
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/window/chart_date.h"
#include "app/window/folder_wait.h"
#include "app/window/form_services.h"
#include "chart/qt/chart_image.h"
#include "numerology/date_checks.h"
#include "run/calculation_run.h"

class QLineEdit;
class QWidget;

namespace numchart {

class ChartView;

// The fields a run reads, as they stand: a field of the window's is one more
// pointer here.
struct RunFields {
  const QLineEdit* day;
  const QLineEdit* month;
  const QLineEdit* year;
  const QLineEdit* name;
};

// What the run does to the window besides drawing.
struct RunWindow {
  QWidget* window;                 // the boxes stand over it
  ChartView* view;                 // shows the chart drawn
  std::function<void()> showChart;  // the chart row, once the run completed
  std::function<void()> afterBox;   // once each box is closed
  // After a refused date: back to a field the date check refused, its text
  // ready to be typed over.
  std::function<void(DateField)> backToField;
  std::function<void()> nameRefused;  // once the box of a refused name is closed
};

class WindowRunHost : public RunHost {
 public:
  WindowRunHost(const FormServices& services, RunFields fields, RunWindow window);

  // One run from the fields: a failed file operation shown in its box after
  // the date check's. A refused date keeps what was typed: after its boxes
  // the window stays in date entry on the clean background, back at the
  // first field refused.
  void Run();

  // The date the chart on show was drawn for.
  const ChartDate& chartDate() const { return chartDate_; }

  std::string DayText() override;
  std::string MonthText() override;
  std::string YearText() override;
  std::string NameText() override;
  // Its box at once (the run has not begun), then the window stays in the
  // date entry with the name selected.
  void NameRefused(std::string_view message) override;
  void ResetChart() override;
  // The chart's tooltips show the working of each reading.
  bool RecordsWorking() override { return true; }
  void PaintChart(Working& working) override;
  void ShowChart() override;
  void ShowDateError(std::string_view text, std::string_view caption) override;
  void FieldRefused(DateField field) override { refused_.push_back(field); }
  void DateRejected() override { dateRejected_ = true; }
  void WaitingForFolder(std::chrono::milliseconds) override;
  std::chrono::steady_clock::time_point Now() override { return services_.clock(); }

 private:
  // The date check's boxes in the order the run gave them, once the folder
  // is free; the user's input is back before them.
  void ShowHeldBoxes();
  // The boxes, then date entry on the clean background.
  void BackToDateEntry();

  const FormServices& services_;
  RunFields fields_;
  RunWindow window_;
  ChartImage chart_;
  ChartDate chartDate_;
  bool dateRejected_ = false;
  bool shownRejected_ = false;
  std::vector<DateField> refused_;  // in the order the date check found them
  std::optional<WindowFolderWait> wait_;
  std::vector<std::pair<QString, QString>> heldBoxes_;  // text, caption
};

}  // namespace numchart
