#pragma once
// What numchart answers on its command line without opening the window:
// --help and --version. Qt's own options, such as -platform, stay for Qt.
#include <optional>
#include <string>
#include <vector>

namespace numchart {

// The text of --help.
extern const char* const WindowHelpText;

// The text to print before ending with status 0 (the help for -h or --help,
// the version for --version, whichever comes first), or nothing when the
// window is to open. args[0] is the program.
std::optional<std::string> CommandLineAnswer(const std::vector<std::string>& args);

}  // namespace numchart
