#pragma once
// Whether the window can be shown at all, decided before Qt aborts on it.
#include <functional>
#include <string>
#include <vector>

namespace numchart {

// True when a display or an explicit Qt platform is given (environment
// variables DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM, or "-platform" among
// the arguments). env returns an empty string for an unset variable.
bool DisplayAvailable(const std::function<std::string(const char*)>& env, const std::vector<std::string>& args);

// The sentence shown when there is none.
inline constexpr const char* NoDisplayText =
    "numchart needs a graphical display; use numchart-render to draw a chart without one, "
    "e.g. numchart-render 29 12 1975 -o chart.jpg";

}  // namespace numchart
