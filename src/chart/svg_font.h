#pragma once
// The face every SVG chart carries inside it: Liberation Mono Bold cut down
// to printable ASCII and renamed, as WOFF2 in base64, with its licence and
// the measurements that texts are laid out by. The source behind this header
// is made at build time from the system's font (cmake/make_chart_font.py).
#include <array>
#include <string_view>

namespace numchart {

struct SvgFont {
  std::string_view family;
  std::string_view woff2Base64;
  std::string_view licence;  // copyright lines and the SIL Open Font License 1.1
  int unitsPerEm;
  int advance;    // of every character, in font units
  int capHeight;  // in font units
  std::array<int, 95> leftBearings;  // of ' ' to '~', in font units
};

const SvgFont& ChartSvgFont();

}  // namespace numchart
