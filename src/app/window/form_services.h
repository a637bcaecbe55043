#pragma once
// What the main window asks of the desktop: message boxes, the save dialog
// and the printer. Tests replace them.
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/export/chart_file.h"
#include "app/window/print_chart.h"
#include "calendar/moment_text.h"

class QWidget;

namespace numchart {

// What the save dialog offers or gave: the name (empty when the user
// cancelled) and the file-type filter chosen with it.
struct SaveChoice {
  QString name;
  QString filter;
};

struct FormServices {
  // The standard error box: the text, the application's name as caption.
  std::function<void(QWidget* parent, const QString& text)> showError;
  // A modal message box with the text, the caption and an OK button.
  std::function<void(QWidget* parent, const QString& text, const QString& caption)> showMessage;
  // The picture save dialog opened on the offered name and filter.
  std::function<SaveChoice(QWidget* parent, const SaveChoice& offered)> askSaveName;
  // A file of clients to write (save) or to read: its name, empty when the
  // user cancelled.
  std::function<QString(QWidget* parent, bool save)> askClientFile;
  // Whether an existing file may be replaced: numchart's own box, since only
  // numchart knows the name with its extension appended.
  std::function<bool(QWidget* parent, const QString& path)> askReplace;
  // One of the installed printers, when none is the default; empty when the
  // user chose none.
  std::function<QString(QWidget* parent, const QStringList& printers, const QString& last)> choosePrinter;
  std::shared_ptr<PrintTarget> printer;
  // The clock a run waits for its folder by, and the chart row's keys wait
  // for the row to stand by.
  std::function<std::chrono::steady_clock::time_point()> clock = [] { return std::chrono::steady_clock::now(); };
  // --now: the moment the defaults and the charts are for; the computer's
  // clock when empty.
  std::optional<LocalMoment> now;
};

// Qt's message boxes, the non-native save dialog, the printer choice and the
// default printer.
FormServices DefaultFormServices();

}  // namespace numchart
