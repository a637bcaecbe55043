#include "app/window/window_run_host.h"

#include <QLineEdit>

#include "app/window/chart_view.h"
#include "app/window/io_error_text.h"
#include "chart/qt/qimage_canvas.h"
#include "files/io_error.h"
#include "sheet/working.h"

namespace numchart {

WindowRunHost::WindowRunHost(const FormServices& services, RunFields fields, RunWindow window)
    : services_(services), fields_(fields), window_(std::move(window)) {}

bool WindowRunHost::Run() {
  dateRejected_ = false;
  heldBoxes_.clear();
  try {
    RunCalculation(*this);
  } catch (const IoError& error) {
    ShowHeldBoxes();
    services_.showError(window_.window, IoErrorText(error, FileTask::Run));
    window_.afterBox();
  }
  wait_.reset();
  return dateRejected_;
}

std::string WindowRunHost::DayText() { return fields_.day->text().toStdString(); }
std::string WindowRunHost::MonthText() { return fields_.month->text().toStdString(); }
std::string WindowRunHost::YearText() { return fields_.year->text().toStdString(); }
std::string WindowRunHost::NameText() { return fields_.name->text().toStdString(); }

void WindowRunHost::NameRefused(std::string_view message) {
  services_.showMessage(window_.window, ToQString(message), ToQString(kDateErrorCaption));
  window_.nameRefused();
}

void WindowRunHost::ResetChart() {
  chart_.Reset();
  window_.view->setChart(chart_);
}

void WindowRunHost::PaintChart(Working& working) {
  chart_.Draw(services_.now ? ChartClockAt(*services_.now) : LocalClockNow(), &working);
  window_.view->setChart(chart_);
  chartDate_ = ChartDateOf(fields_.day->text(), fields_.month->text(), fields_.year->text(), fields_.name->text());
}

void WindowRunHost::ShowChart() {
  ShowHeldBoxes();
  window_.showChart();
}

void WindowRunHost::ShowDateError(std::string_view text, std::string_view caption) {
  heldBoxes_.push_back({ToQString(text), ToQString(caption)});
}

void WindowRunHost::WaitingForFolder(std::chrono::milliseconds) {
  if (!wait_) wait_.emplace();
  wait_->Tick();
}

void WindowRunHost::ShowHeldBoxes() {
  wait_.reset();
  for (const auto& [text, caption] : std::exchange(heldBoxes_, {})) {
    services_.showMessage(window_.window, text, caption);
    window_.afterBox();
  }
}

}  // namespace numchart
