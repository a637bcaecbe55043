#pragma once
// One chart for the WebAssembly module: the calculation run in the module's
// in-memory file system, drawn once, with the outputs the command line
// writes that the caller asks for.
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_readings.h"
#include "chart/chart_svg.h"
#include "chart/recording_canvas.h"
#include "numerology/date_checks.h"

namespace numchart::web {

// Which outputs a call makes: a page that shows only the picture should not
// pay for the rest with every chart.
struct WebRenderWants {
  bool svg = true;
  SvgFace face = SvgFace::Inside;
  bool sheet = true;
  bool draws = true;
  bool readings = true;
  bool places = false;
  bool chart = false;  // the readings and the drawn texts themselves, for a pair
};

struct WebRenderRequest {
  std::string day, month, year;
  ChartClock clock;
  WebRenderWants wants;
  std::string name = {};  // as typed; empty for none
};

struct WebRenderResult {
  bool rejected = false;              // the date check failed, or the name was refused
  bool nameRefused = false;           // the name was refused: nothing was drawn, every output is empty
  std::vector<std::string> messages;  // the date check's message texts, or the name's, in order
  std::vector<DateField> refused;     // the date field of each of the date check's messages
  std::string sheet;                  // the Sheet after the run
  std::string draws;                  // one line per drawn text
  std::string svg;                    // the chart as SVG
  std::string readings;               // the readings as JSON
  std::string places;                 // where each reading lies, as JSON
  std::optional<ChartReadings> chartReadings;  // with wants.chart
  std::vector<DrawnText> drawn;                // with wants.chart
};

// Throws IoError when a scratch-file operation fails. Outputs not asked for
// stay empty.
WebRenderResult RenderForWeb(const WebRenderRequest& request);

}  // namespace numchart::web
