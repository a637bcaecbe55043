/*
 * Makes the main window's buttons and fields from a name, which serves as object name and as key
 * to the place and the caption, so its spelling must match the tables.
 */
#include "app/window/placed_control.h"

#include <QLineEdit>
#include <QPushButton>
#include <string_view>

#include "run/form_facts.h"

namespace numchart {

QFont FormFont(int pixelSize) {
  QFont font(QStringLiteral("Courier New"));
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

QString CaptionText(const char* name) {
  const std::string_view caption = CaptionOf(name);
  // The length goes along because a string_view need not end in a zero byte.
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

QPushButton* PlaceButton(QWidget& window, const char* name) {
  auto* button = PlaceControl<QPushButton>(window, name, CaptionText(name));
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
