#pragma once
// Two people for the WebAssembly module: each chart drawn as alone, what
// they share, the pair's SVG and its readings as JSON and as text.
#include <string>

#include "app/web/web_render.h"

namespace numchart::web {

struct WebPairResult {
  WebRenderResult people[2];  // each with its messages and verdict
  bool drawn = false;         // both charts drawn: no name refused
  std::string pair;           // PairJson
  std::string svg;            // PairSvg
  std::string text;           // PairText
};

// The requests' wants are set here. Throws IoError when a scratch-file
// operation fails.
WebPairResult RenderPairForWeb(WebRenderRequest left, WebRenderRequest right);

}  // namespace numchart::web
