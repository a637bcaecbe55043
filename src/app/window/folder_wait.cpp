/*
 * Takes hold of the application's events at the first Tick and lets go in the destructor; the
 * waiting flag pairs one cursor override and one event filter with one undoing of each.
 */
#include "app/window/folder_wait.h"

#include <QApplication>
#include <QEvent>

namespace numchart {

WindowFolderWait::~WindowFolderWait() {
  if (!waiting_) return;
  qApp->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
}

void WindowFolderWait::Tick() {
  if (!waiting_) {
    waiting_ = true;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    qApp->installEventFilter(this);
  }
  // The filter is already in place on the first call too, so input queued before the wait is
  // swallowed as well.
  QApplication::processEvents();
}

bool WindowFolderWait::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
      event->ignore();
      return true;
    default:
      return false;
  }
}

}  // namespace numchart
