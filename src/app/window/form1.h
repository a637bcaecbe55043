#pragma once
// The main window: the chart, the date entry row and the chart row.
#include <QKeySequence>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

#include "app/window/chart_date.h"
#include "app/window/form_services.h"
#include "app/window/io_error_text.h"
#include "app/window/save_name.h"
#include "chart/qt/chart_image.h"

class QContextMenuEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;

namespace numchart {

class ChartView;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(FormServices services = DefaultFormServices(), QWidget* parent = nullptr);

  // The controls, named as the users and the tests know them.
  ChartView* Image;
  QLabel* Napis;
  ChartView* Basic_image;
  QPushButton* Spust;
  QPushButton* Tlac;
  QPushButton* Novy;
  QPushButton* Uloz;
  QLineEdit* Input1;
  QLineEdit* Input2;
  QLineEdit* Input3;

  void FormCreate();
  // Key handlers: true when the key is discarded.
  bool Input1KeyPress(const QKeyEvent& key);
  bool Input2KeyPress(const QKeyEvent& key);
  bool Input3KeyPress(const QKeyEvent& key);
  void Input1Exit();
  void Input2Exit();
  void Input3Exit();
  void SpustClick();
  void NovyClick();
  void TlacClick();
  void UlozClick();
  // Ctrl+C in the chart state: the readings as plain text.
  void CopyReadings();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class RunHostOfForm;

  void CreateControls();
  bool DateKeyPress(const QKeyEvent& key, QLineEdit* next);
  void FieldExit(QLineEdit* field);
  void OpenFieldMenu(QLineEdit* field, const QContextMenuEvent& event);
  // A whole date into the three fields, the focus on the year; false for any other text.
  bool FillWholeDate(const QString& text);
  void ShowRow(bool chart);
  void ShowDateEntry();
  void ShowChartState();
  void ShowError(const QString& text);
  void SelectFocusedField();
  // The error box for a failed file operation, in the user's words.
  void ShowIoError(const IoError& error, FileTask task);
  // A chart row button's key, named in its tooltip.
  QShortcut* ChartButtonShortcut(QPushButton* button, QKeySequence::StandardKey key, const char* what);
  // Moves the window into the screen it opens on, and where it is still
  // too large, draws the chart smaller.
  void FitOnScreen();
  // Fits again, tries times, while the window settles on its screen.
  void FitOnceFramed(int tries);
  void SetChartScale(double scale);
  // What the save dialog opens on.
  SaveChoice SaveOffer() const;
  void SaveChart(const SaveTarget& target);

  FormServices services_;
  ChartImage chart_;
  ChartDate chartDate_;       // of the chart on show
  SaveChoice lastSave_;       // the name and filter chosen last
  QString lastSavedStem_;     // the suggested name of the chart saved last
  QShortcut* copyReadings_ = nullptr;
  std::vector<QShortcut*> chartShortcuts_;  // only in the chart state
  std::vector<std::pair<QWidget*, QPoint>> rowPlaces_;  // the rows' controls at their stored places
  bool settling_ = false;  // fitted again at every move and resize
  bool fitting_ = false;
  bool paintedSinceShow_ = false;
  bool closeRequested_ = false;
  bool exitByMouse_ = false;   // the field being left lost the focus to a click
  bool swallowPress_ = false;  // that click's press is still on its way
  bool switchingRows_ = false;
  QLineEdit* fieldLeftBySwitch_ = nullptr;  // its exit handler runs once the switch is done
};

}  // namespace numchart
