#pragma once
// One chart from three field texts: the calculation run in the current
// working directory, drawn on a fresh copy of the background.
#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <string>

#include "chart/draw_chart.h"
#include "chart/qt/chart_image.h"

namespace numchart::cli {

struct RenderRequest {
  std::string day, month, year;
  ChartClock clock;
  bool recordDraws = false;
  bool recordWorking = false;  // the steps of every reading, for the JSON and --explain
  std::string name = {};       // as typed; empty for none
};

struct RenderResult {
  bool rejected = false;      // the date check failed, or the name was refused
  bool nameRefused = false;   // nothing was drawn: the message says why
  QStringList messages;       // its message texts, in order
  std::string sheet;          // the Sheet after the run
  std::string draws;          // one line per drawn text, when recorded
  ChartImage chart;           // the 640 by 480 chart and its texts
};

// The readings of a drawn chart as JSON, with the date as requested.
QByteArray ReadingsJsonOf(const RenderRequest& request, const RenderResult& result);
// The same as plain text, as the window's Ctrl+C copies it.
QByteArray ReadingsTextOf(const RenderResult& result);
// The working of a drawn chart as plain text (empty for a rejected date).
QByteArray ExplainedOf(const RenderResult& result);

// Throws IoError when a scratch-file operation fails.
RenderResult RenderChart(const RenderRequest& request);

}  // namespace numchart::cli
