/*
 * Carries out one calculation for the window: Run passes this object to RunCalculation, which
 * calls back for the typed text, the drawing and the outcome. A refused date and its boxes are
 * only recorded during those callbacks. ShowChart, or the end of Run if the chart was never shown,
 * then acts on the record.
 */
#include "app/window/window_run_host.h"

#include <QLineEdit>
#include <algorithm>

#include "app/window/chart_view.h"
#include "app/window/io_error_text.h"
#include "chart/qt/qimage_canvas.h"
#include "files/io_error.h"
#include "sheet/working.h"

namespace numchart {

// The services are kept by reference and the fields as pointers, so both must outlive this object.
WindowRunHost::WindowRunHost(const FormServices& services, RunFields fields, RunWindow window)
    : services_(services), fields_(fields), window_(std::move(window)) {}

void WindowRunHost::Run() {
  dateRejected_ = false;
  shownRejected_ = false;
  heldBoxes_.clear();
  refused_.clear();
  try {
    RunCalculation(*this);
  } catch (const IoError& error) {
    ShowHeldBoxes();
    services_.showError(window_.window, IoErrorText(error, FileTask::Run));
    window_.afterBox();
  }
  wait_.reset();
  // A run refused before it drew anything.
  if (dateRejected_ && !shownRejected_) BackToDateEntry();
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
  // Read at drawing time, so later typing does not change the date reported for this chart.
  chartDate_ = ChartDateOf(fields_.day->text(), fields_.month->text(), fields_.year->text(), fields_.name->text());
}

void WindowRunHost::ShowChart() {
  if (dateRejected_) {
    BackToDateEntry();
    return;
  }
  ShowHeldBoxes();
  window_.showChart();
}

void WindowRunHost::BackToDateEntry() {
  // Tells Run that the return has been made, so it is not repeated there.
  shownRejected_ = true;
  ShowHeldBoxes();
  // No chart of a date that is none.
  ResetChart();
  // The day before the month, as the fields stand.
  if (!refused_.empty()) window_.backToField(*std::min_element(refused_.begin(), refused_.end()));
}

void WindowRunHost::ShowDateError(std::string_view text, std::string_view caption) {
  heldBoxes_.push_back({ToQString(text), ToQString(caption)});
}

void WindowRunHost::WaitingForFolder(std::chrono::milliseconds) {
  // The first call starts the wait; later ones tick the same object until it is reset.
  if (!wait_) wait_.emplace();
  wait_->Tick();
}

void WindowRunHost::ShowHeldBoxes() {
  wait_.reset();
  // The member is emptied before the first box opens, so a call arriving meanwhile cannot show the
  // same boxes again.
  for (const auto& [text, caption] : std::exchange(heldBoxes_, {})) {
    services_.showMessage(window_.window, text, caption);
    window_.afterBox();
  }
}

}  // namespace numchart
