#pragma once
// A control of the main window made at its place in the layout table, under
// its object name, with the window's own font and the kinds of button and
// field every row uses.
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>

#include "app/window/window_layout.h"

class QLineEdit;
class QPushButton;

namespace numchart {

// "Courier New", bold, at a size in pixels: the stored form's font.
QFont FormFont(int pixelSize);

inline QRect RectOf(const ControlPlace& place) { return {place.left, place.top, place.width, place.height}; }

template <typename Control, typename... Args>
Control* PlaceControl(QWidget& window, const char* name, Args&&... args) {
  auto* control = new Control(std::forward<Args>(args)..., &window);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(RectOf(PlaceOf(name)));
  return control;
}

// The caption of the control of that name, from the table the page shares.
QString CaptionText(const char* name);

// A button with its caption that Enter clicks while it has the focus.
QPushButton* PlaceButton(QWidget& window, const char* name);

// A one-line field of at most maxLength characters.
QLineEdit* PlaceField(QWidget& window, const char* name, int maxLength);

}  // namespace numchart
