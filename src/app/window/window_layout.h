#pragma once
// Where every control of the main window stands: one table of places in the
// client area, for 96 dots per inch, which the window's parts are placed by
// and which the build writes out for the tests that drive the real window.
// A new control (a name field before the day, say) is one more row here.
#include <span>
#include <string_view>

namespace numchart {

// Which of the window's rows a control belongs to: the chart picture, the
// date entry row or the chart row. Only one of the two rows shows at a time,
// and both stand below the chart, moving up with it when it is drawn smaller.
enum class WindowRow { Picture, DateEntry, ChartRow };

struct ControlPlace {
  std::string_view name;  // the control's object name
  WindowRow row;
  int left, top, width, height;
};

// The client area: the stored outer size of 683 by 579 with a usual frame,
// one line taller for the name; and the place the window is stored at on
// the screen.
inline constexpr int kClientWidth = 667;
inline constexpr int kClientHeight = 573;
inline constexpr int kStoredLeft = 235;
inline constexpr int kStoredTop = 99;

// Every control in creation order.
std::span<const ControlPlace> WindowLayout();

// The place of the control of that name; the table holds every name the
// window's parts ask for, so any other name is a fault of the program.
const ControlPlace& PlaceOf(std::string_view name);

}  // namespace numchart
