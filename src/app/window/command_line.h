#pragma once
// What numchart answers on its command line without opening the window:
// --help and --version; and --now, the moment the window is opened for.
// Qt's own options, such as -platform, stay for Qt.
#include <optional>
#include <string>
#include <vector>

#include "calendar/moment_text.h"

namespace numchart {

// The text of --help.
extern const char* const WindowHelpText;

// The text to print before ending with status 0 (the help for -h or --help,
// the version for --version, whichever comes first), or nothing when the
// window is to open. args[0] is the program.
std::optional<std::string> CommandLineAnswer(const std::vector<std::string>& args);

// --now "YYYY-MM-DD HH:MM:SS" (or --now=...): the moment whose date fills
// the fields and whose clock the charts are drawn by. Nothing when the
// option is not given; the error text when its value is no such moment.
struct WindowMoment {
  std::optional<LocalMoment> now;
  std::string error;
};
WindowMoment WindowMomentOf(const std::vector<std::string>& args);

}  // namespace numchart
