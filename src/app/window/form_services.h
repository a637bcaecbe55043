#pragma once
// What the main window asks of the desktop: message boxes, the save dialog
// and the printer. Tests replace them.
#include <QString>
#include <functional>
#include <memory>

#include "app/window/print_chart.h"

class QWidget;

namespace numchart {

struct FormServices {
  // The standard error box: the text, the application's name as caption.
  std::function<void(QWidget* parent, const QString& text)> showError;
  // A modal message box with the text, the caption and an OK button.
  std::function<void(QWidget* parent, const QString& text, const QString& caption)> showMessage;
  // The picture save dialog opened on lastName; the chosen name, or an empty
  // string when the user cancels.
  std::function<QString(QWidget* parent, const QString& lastName)> askSaveName;
  std::shared_ptr<PrintTarget> printer;
};

// Qt's message boxes, the non-native save dialog and the default printer.
FormServices DefaultFormServices();

inline constexpr const char* SaveFilter = "JPEG Image File (*.jpg)";

}  // namespace numchart
