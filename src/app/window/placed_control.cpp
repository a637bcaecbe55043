#include "app/window/placed_control.h"

#include <QLineEdit>
#include <QPushButton>

namespace numchart {

QFont FormFont(int pixelSize) {
  QFont font(QStringLiteral("Courier New"));
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

QPushButton* PlaceButton(QWidget& window, const char* name, const char* caption) {
  auto* button = PlaceControl<QPushButton>(window, name, QString::fromLatin1(caption));
  button->setAutoDefault(true);  // Enter on a focused button clicks it
  return button;
}

QLineEdit* PlaceField(QWidget& window, const char* name, int maxLength) {
  auto* field = PlaceControl<QLineEdit>(window, name);
  field->setMaxLength(maxLength);
  field->setTextMargins(0, 0, 0, 0);
  return field;
}

}  // namespace numchart
