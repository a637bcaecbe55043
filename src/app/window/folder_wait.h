#pragma once
// The window while its run waits for another run in the same folder: it
// repaints and can be moved, shows a busy cursor, and takes no input, so
// that no control is pressed again before the run has its folder.
#include <QObject>

namespace numchart {

class WindowFolderWait : public QObject {
 public:
  WindowFolderWait() = default;
  ~WindowFolderWait() override;  // the cursor and the input back
  // One look found the folder locked: the window's events in the meantime.
  void Tick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool waiting_ = false;
};

}  // namespace numchart
