/*
 * Asks the environment first and the arguments second: one non-empty variable is enough, and an
 * argument counts only when the whole of it matches the option.
 */
#include "app/window/display_check.h"

#include <algorithm>

namespace numchart {

bool DisplayAvailable(const std::function<std::string(const char*)>& env, const std::vector<std::string>& args) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!env(name).empty()) return true;
  }
  return std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "-platform" || a == "--platform"; });
}

}  // namespace numchart
