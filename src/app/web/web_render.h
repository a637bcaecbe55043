#pragma once
// One chart for the WebAssembly module: the calculation run in the module's
// in-memory file system, drawn once, with every output the command line
// writes.
#include <string>
#include <vector>

#include "chart/chart_readings.h"

namespace numchart::web {

struct WebRenderRequest {
  std::string day, month, year;
  ChartClock clock;
};

struct WebRenderResult {
  bool rejected = false;              // the date check failed
  std::vector<std::string> messages;  // its message texts, in order
  std::string sheet;                  // the Sheet after the run
  std::string draws;                  // one line per drawn text
  std::string svg;                    // the chart as SVG
  std::string readings;               // the readings as JSON
};

// Throws IoError when a scratch-file operation fails.
WebRenderResult RenderForWeb(const WebRenderRequest& request);

}  // namespace numchart::web
