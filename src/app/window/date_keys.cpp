/*
 * Decides what a key press does in a date field and turns the field's text into a plain decimal
 * number when it is left. Nothing here touches a widget: DateRow acts on the answers, moving the
 * focus, running the calculation or showing the error text.
 */
#include "app/window/date_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "files/shown_text.h"

namespace numchart {

namespace {

// Keeping the clipboard out keeps typing limited to digits; the paste keys
// take only a whole date (the window's own business), the context menu
// anything.
bool IsClipboardShortcut(const QKeyEvent& key) {
  for (auto standard : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::SelectAll,
                        QKeySequence::Undo, QKeySequence::Redo}) {
    if (key.matches(standard)) return true;
  }
  return false;
}

bool MovesOrDeletes(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The order of the tests matters. Shortcuts come before the editing keys, because Shift+Delete can
// mean Cut and would otherwise pass as Delete. The editing keys come before the text tests,
// because Backspace and Tab carry a control character as text and would be discarded there.
DateKey ClassifyDateKey(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return DateKey::Enter;
  if (IsClipboardShortcut(key)) return DateKey::Discard;
  if (MovesOrDeletes(key.key())) return DateKey::Pass;
  const QString text = key.text();
  if (text.isEmpty()) return DateKey::Pass;  // modifier keys alone and the like type nothing
  const bool command = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (command || text.size() != 1) return DateKey::Discard;
  const QChar c = text.at(0);
  // Only ASCII digits pass; digits of other scripts are discarded.
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return DateKey::Pass;
  if (QStringLiteral("./- ").contains(c)) return DateKey::Separator;
  return DateKey::Discard;
}

// "07" becomes "7", while "2147483648" overflows int and gives nothing. Day and month ranges are
// not checked here, so "45" stays "45".
std::optional<QString> NormaliseFieldText(const QString& text) {
  if (text.isEmpty()) return QStringLiteral("0");
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return QString::number(value);
}

QString NotAnIntegerText(const QString& text) {
  return QStringLiteral("'%1' nie je platné celé číslo").arg(QString::fromStdString(ShownText(text.toUtf8().toStdString())));
}

}  // namespace numchart
