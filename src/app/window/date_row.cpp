#include "app/window/date_row.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <utility>

#include "app/window/date_keys.h"
#include "app/window/placed_control.h"
#include "run/calculation_run.h"
#include "run/form_facts.h"
#include "run/person_line.h"
#include "run/whole_date.h"

namespace numchart {

namespace {

// The name's label stands against its field; the date's prompt as stored.
QLabel* PlacePrompt(QWidget& window, const char* name, Qt::Alignment side = Qt::AlignLeft) {
  auto* label = PlaceControl<QLabel>(window, name, CaptionText(name));
  label->setFont(FormFont(15));
  label->setAlignment(side | Qt::AlignTop);
  return label;
}

// Focus from the keyboard or from the program selects the whole text, so
// that typing replaces it; a click places the caret where it was, and a
// closing menu or another window going away leaves the selection as it was.
void SelectOnFocus(QLineEdit& field, const QFocusEvent& focus) {
  const Qt::FocusReason reason = focus.reason();
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
      reason == Qt::OtherFocusReason) {
    field.selectAll();
  }
}

}  // namespace

DateRow::DateRow(QWidget& window, const FormServices& services, std::function<void()> run)
    : NameLabel(PlacePrompt(window, "NameLabel", Qt::AlignRight)),
      NameField(PlaceField(window, "NameField", kNameMaxLength)),
      Napis(PlacePrompt(window, "Napis")),
      Spust(PlaceButton(window, "Spust")),
      Input1(PlaceField(window, "Input1", kDayFieldLength)),
      Input2(PlaceField(window, "Input2", kMonthFieldLength)),
      Input3(PlaceField(window, "Input3", kYearFieldLength)),
      window_(window),
      services_(services),
      run_(std::move(run)) {
  NameLabel->setBuddy(NameField);
  for (QLineEdit* field : {NameField, Input1, Input2, Input3}) field->installEventFilter(this);
  Spust->installEventFilter(this);
  connect(Spust, &QPushButton::clicked, this, [this] { run_(); });
}

void DateRow::SetDefaults(const QDate& today) {
  Input1->setText(QString::number(today.day()));
  Input2->setText(QString::number(today.month()));
  Input3->setText(QString::fromLatin1(kDefaultYear.data(), static_cast<qsizetype>(kDefaultYear.size())));
}

void DateRow::SetShown(bool shown) {
  for (QWidget* control : std::initializer_list<QWidget*>{NameLabel, NameField, Input1, Input2, Input3, Napis, Spust}) {
    control->setVisible(shown);
  }
}

bool DateRow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Spust && event->type() == QEvent::MouseButtonPress && swallowPress_) {
    swallowPress_ = false;
    return true;
  }
  if (watched == NameField) {
    if (event->type() == QEvent::KeyPress) return NameKeyPress(static_cast<const QKeyEvent&>(*event));
    if (event->type() == QEvent::FocusIn) SelectOnFocus(*NameField, *static_cast<QFocusEvent*>(event));
    if (event->type() == QEvent::ContextMenu) {
      OpenFieldMenu(NameField, static_cast<QContextMenuEvent&>(*event));
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
  if (watched != Input1 && watched != Input2 && watched != Input3) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == Input1) return Input1KeyPress(key);
    if (watched == Input2) return Input2KeyPress(key);
    return Input3KeyPress(key);
  }
  if (event->type() == QEvent::ContextMenu) {
    OpenFieldMenu(static_cast<QLineEdit*>(watched), static_cast<QContextMenuEvent&>(*event));
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    // The middle button pastes the selection where the platform has one.
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    QClipboard* clipboard = QGuiApplication::clipboard();
    return mouse.button() == Qt::MiddleButton && clipboard->supportsSelection() &&
           FillWholeDate(clipboard->text(QClipboard::Selection));
  }
  if (event->type() == QEvent::Drop) {
    auto& drop = static_cast<QDropEvent&>(*event);
    if (!drop.mimeData()->hasText() || !FillWholeDate(drop.mimeData()->text())) return false;
    drop.acceptProposedAction();
    return true;
  }
  if (event->type() == QEvent::FocusIn) {
    SelectOnFocus(*static_cast<QLineEdit*>(watched), *static_cast<QFocusEvent*>(event));
    return false;
  }
  if (event->type() == QEvent::FocusOut) {
    // Leaving the window (a message box, another program) or opening the
    // context menu is no exit from the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason) {
      if (switching_) {
        fieldLeftBySwitch_ = static_cast<QLineEdit*>(watched);
        return false;
      }
      exitByMouse_ = reason == Qt::MouseFocusReason;
      if (watched == Input1) Input1Exit();
      if (watched == Input2) Input2Exit();
      if (watched == Input3) Input3Exit();
      exitByMouse_ = false;
    }
  }
  return false;
}

bool DateRow::DateKeyPress(const QKeyEvent& key, QLineEdit* next) {
  // The paste keys take a whole date; any other text stays out, as typing keeps it.
  if (key.matches(QKeySequence::Paste)) {
    FillWholeDate(QGuiApplication::clipboard()->text());
    return true;
  }
  switch (ClassifyDateKey(key)) {
    case DateKey::Pass:
      return false;
    case DateKey::Enter:
      if (next) {
        next->setFocus(Qt::TabFocusReason);
      } else {
        run_();
      }
      return true;
    case DateKey::Separator:
      // "29.12.1975" typed into the day field fills all three; the year
      // field takes digits only.
      if (next) next->setFocus(Qt::TabFocusReason);
      return true;
    case DateKey::Discard:
      return true;
  }
  return true;
}

// Any text goes into the name: the run folds it or says what it cannot
// take. A whole line with a date fills every field; Enter moves on to the day.
bool DateRow::NameKeyPress(const QKeyEvent& key) {
  if (key.matches(QKeySequence::Paste)) return FillWholeDate(QGuiApplication::clipboard()->text());
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    Input1->setFocus(Qt::TabFocusReason);
    return true;
  }
  return false;
}

bool DateRow::Input1KeyPress(const QKeyEvent& key) { return DateKeyPress(key, Input2); }
bool DateRow::Input2KeyPress(const QKeyEvent& key) { return DateKeyPress(key, Input3); }
bool DateRow::Input3KeyPress(const QKeyEvent& key) { return DateKeyPress(key, nullptr); }

void DateRow::FieldExit(QLineEdit* field) {
  const std::optional<QString> normal = NormaliseFieldText(field->text());
  if (!normal) {
    ShowError(NotAnIntegerText(field->text()));
    if (exitByMouse_) {
      // The box took the mouse release: the press that left the field must
      // not leave a button half pressed, and starts nothing.
      swallowPress_ = true;
      QTimer::singleShot(0, this, [this] { swallowPress_ = false; });
    }
    return;
  }
  if (*normal != field->text()) field->setText(*normal);
}

// The field's own menu, whose Paste takes a whole date into all three
// fields and anything else into this field as before.
void DateRow::OpenFieldMenu(QLineEdit* field, const QContextMenuEvent& event) {
  QMenu* menu = field->createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    if (QObject::disconnect(action, &QAction::triggered, field, &QLineEdit::paste) ||
        QObject::disconnect(action, SIGNAL(triggered()), field, SLOT(paste()))) {
      connect(action, &QAction::triggered, field, [this, field] {
        if (!FillWholeDate(QGuiApplication::clipboard()->text())) field->paste();
      });
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event.globalPos());
}

bool DateRow::FillWholeDate(const QString& text) {
  // The two-digit year is read in the window's clock's year.
  const int thisYear = services_.now ? services_.now->year : QDate::currentDate().year();
  std::optional<DateFields> whole = ParseWholeDate(text.toStdString(), thisYear);
  if (!whole) {
    const std::optional<PersonLine> person = ParsePersonLine(text.toStdString(), thisYear);
    if (!person) return false;
    NameField->setText(QString::fromStdString(person->name));
    whole = person->date;
  }
  Input1->setText(QString::fromStdString(whole->day));
  Input2->setText(QString::fromStdString(whole->month));
  Input3->setText(QString::fromStdString(whole->year));
  Input3->setFocus(Qt::OtherFocusReason);
  Input3->selectAll();
  return true;
}

void DateRow::Input1Exit() { FieldExit(Input1); }
void DateRow::Input2Exit() { FieldExit(Input2); }
void DateRow::Input3Exit() { FieldExit(Input3); }

void DateRow::SelectFocusedField() {
  QWidget* focused = window_.focusWidget();
  for (QLineEdit* field : {Input1, Input2, Input3}) {
    if (focused == field) field->selectAll();
  }
}

void DateRow::SelectName() {
  NameField->setFocus(Qt::OtherFocusReason);
  NameField->selectAll();
}

void DateRow::BackToField(DateField field) {
  QLineEdit* refused = field == DateField::Day ? Input1 : Input2;
  refused->setFocus(Qt::OtherFocusReason);
  refused->selectAll();
}

void DateRow::ShowError(const QString& text) {
  services_.showError(&window_, text);
  SelectFocusedField();
}

DateRow::Switch::Switch(DateRow& row) : row_(row) { row_.switching_ = true; }

DateRow::Switch::~Switch() {
  row_.switching_ = false;
  if (QLineEdit* left = std::exchange(row_.fieldLeftBySwitch_, nullptr)) row_.FieldExit(left);
}

}  // namespace numchart
