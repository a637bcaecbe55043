#pragma once
// Cursor moves of the renderer on top of the Sheet primitives. None of them
// reads beyond the written part of the Sheet.
#include <string_view>

namespace numchart {

// Skips past marker; when the marker is missing the cursor stays where the
// search began, so that the next step searches the same stretch again.
bool SkipPastOrStay(char marker);

// Skips past the first marker that opens a line (follows CR LF); stays put
// when there is none.
bool SkipPastLineMarkerOrStay(char marker);

// Reads bytes up to and including the first one in stops (or the end of the
// written part), handing each to visit; returns the byte that ended the run,
// 0 at the end.
template <typename Visit>
int ReadThrough(std::string_view stops, Visit visit);

}  // namespace numchart

#include "sheet/sheet.h"

namespace numchart {

template <typename Visit>
int ReadThrough(std::string_view stops, Visit visit) {
  while (!SheetAtEnd()) {
    const int b = SheetReadChar();
    visit(b);
    if (stops.find(static_cast<char>(b)) != std::string_view::npos) return b;
  }
  return 0;
}

}  // namespace numchart
