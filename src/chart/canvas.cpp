/*
 * Gives each font colour its fixed name, with black's for a value outside the enumeration.
 */
#include "chart/canvas.h"

namespace numchart {

const char* FontColourName(FontColour colour) {
  switch (colour) {
    case FontColour::WindowText: return "clWindowText";
    case FontColour::Red: return "clRed";
    case FontColour::Black: return "clBlack";
  }
  return "clBlack";
}

}  // namespace numchart
