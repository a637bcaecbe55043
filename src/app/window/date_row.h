#pragma once
// The date entry row: the name field with its label, the prompt, the day,
// month and year fields and "Prepocitaj". It keeps typing to digits, moves on with Enter, normalises
// a field when it is left, takes a whole date from a paste, a drop or the
// fields' own menu, and asks for a run by the button or by Enter in the
// year field. It knows nothing of the run itself.
#include <QObject>
#include <QString>
#include <functional>

#include "app/window/form_services.h"
#include "numerology/date_checks.h"

class QContextMenuEvent;
class QDate;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace numchart {

class DateRow : public QObject {
 public:
  // The row's controls on the window, at their places; run is called for
  // every run the user asks for.
  DateRow(QWidget& window, const FormServices& services, std::function<void()> run);

  QLabel* const NameLabel;
  QLineEdit* const NameField;  // optional; as typed, the run folds it
  QLabel* const Napis;
  QPushButton* const Spust;
  QLineEdit* const Input1;
  QLineEdit* const Input2;
  QLineEdit* const Input3;

  // The window's defaults: today's day and month, the year 2000.
  void SetDefaults(const QDate& today);
  void SetShown(bool shown);

  // Key handlers: true when the key is discarded.
  bool NameKeyPress(const QKeyEvent& key);
  bool Input1KeyPress(const QKeyEvent& key);
  bool Input2KeyPress(const QKeyEvent& key);
  bool Input3KeyPress(const QKeyEvent& key);
  void Input1Exit();
  void Input2Exit();
  void Input3Exit();

  // The focus comes back from a box as the program gives it: a date field
  // that gets it is ready to be typed over.
  void SelectFocusedField();
  // The focus on a field the date check refused, its text selected.
  void BackToField(DateField field);
  // The standard error box, then the focused field selected.
  void ShowError(const QString& text);
  // After the box of a refused name: the name ready to be typed over.
  void SelectName();

  // While the window switches its rows, hiding the focused field leaves it;
  // its exit handler waits until the new row stands alone, so that its error
  // box never shows both rows at once.
  class Switch {
   public:
    explicit Switch(DateRow& row);
    ~Switch();
    Switch(const Switch&) = delete;
    Switch& operator=(const Switch&) = delete;

   private:
    DateRow& row_;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool DateKeyPress(const QKeyEvent& key, QLineEdit* next);
  void FieldExit(QLineEdit* field);
  void OpenFieldMenu(QLineEdit* field, const QContextMenuEvent& event);
  // A whole date into the three fields, the focus on the year, and a name
  // written before or after it into the name field; false for any other text.
  bool FillWholeDate(const QString& text);

  QWidget& window_;
  const FormServices& services_;
  std::function<void()> run_;
  bool exitByMouse_ = false;   // the field being left lost the focus to a click
  bool swallowPress_ = false;  // that click's press is still on its way
  bool switching_ = false;
  QLineEdit* fieldLeftBySwitch_ = nullptr;  // its exit handler runs once the switch is done
};

}  // namespace numchart
