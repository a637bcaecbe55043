#pragma once
// The window's Slovak text for a failed file operation: what failed, on which
// file, and why, in the words the user reads in the error box.
#include <QString>
#include <string>

namespace numchart {

class IoError;

// What the user was doing when the file operation failed.
enum class FileTask {
  Run,   // a calculation, on its scratch files
  Save,  // saving the chart picture
};

// The reason in Slovak for the common causes, the system's text otherwise.
QString IoReasonText(const IoError& error);

// What failed and on which file, then the reason; the file's name as a
// message shows a text from outside (ShownText). A run that gave up waiting
// for its folder, and one refused by a working folder it may not write, have
// texts of their own.
QString FileTaskFailureText(FileTask task, const QString& file, const QString& reason);
QString IoErrorText(const IoError& error, FileTask task);
// The run's text for a working folder it may not write: the folder, the
// reason, and where to start numchart instead.
QString ReadOnlyFolderText(const std::string& folder, const QString& reason);

}  // namespace numchart
