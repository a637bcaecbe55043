#pragma once
// The one place where steps become Slovak text: the shell's --explain, the
// window's tooltip, the readings JSON and the page's panel all show these
// lines.
#include <string>
#include <vector>

#include "sheet/working.h"

namespace numchart {

// One line per step; the shown text closes the line of the step that
// reached it (" -> text"), unless that line already ends with it.
std::vector<std::string> WorkingText(const Steps& steps);

}  // namespace numchart
