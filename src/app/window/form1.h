#pragma once
// The main window: the chart, the date entry row and the chart row.
#include <QString>
#include <QWidget>

#include "app/window/form_services.h"
#include "app/window/io_error_text.h"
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

  FormServices services_;
  ChartImage chart_;
  QString lastSaveName_;
  QShortcut* copyReadings_ = nullptr;
  bool closeRequested_ = false;
  bool exitByMouse_ = false;   // the field being left lost the focus to a click
  bool swallowPress_ = false;  // that click's press is still on its way
  bool switchingRows_ = false;
  QLineEdit* fieldLeftBySwitch_ = nullptr;  // its exit handler runs once the switch is done
};

}  // namespace numchart
