#pragma once
// What the date fields do with a key and with their text when left.
#include <QString>
#include <optional>

class QKeyEvent;

namespace numchart {

enum class DateKey {
  Pass,     // reaches the field: a digit, backspace, a key that moves or deletes
  Enter,    // moves on to the next field, or runs the calculation
  Separator,  // ".", "/", "-" or a blank: moves on from the day or the month, as segmented date fields do
  Discard,  // every other character and the clipboard shortcuts
};

DateKey ClassifyDateKey(const QKeyEvent& key);

// The exit handlers' normalisation: "" gives "0", an integer gives its
// decimal text, anything else gives nothing (the conversion error).
std::optional<QString> NormaliseFieldText(const QString& text);

// The text of the error box for a field that is no integer.
QString NotAnIntegerText(const QString& text);

}  // namespace numchart
