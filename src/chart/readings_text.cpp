/*
 * Builds one string from the shown slots, a line each, followed by the three tables through
 * AppendTable, which opens each with the empty line that parts it from what came before.
 */
#include "chart/readings_text.h"

#include <string>
#include <string_view>

#include "text/blanks.h"

namespace numchart {

namespace {

void AppendTable(std::string& text, const TextTable& table) {
  text += '\n';
  for (const auto& row : table) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += '\t';
      text += row[i];
    }
    text += '\n';
  }
}

}  // namespace

std::string ReadingsText(const ChartReadings& readings) {
  std::string text;
  for (Slot slot : ShownSlots(readings)) {
    std::string_view label = PlaceOf(slot).label;
    // The separator added below brings its own colon, so a label "X:" would otherwise come out as
    // "X:: ".
    if (label.ends_with(':')) label.remove_suffix(1);
    if (!label.empty()) text.append(label).append(": ");
    // The name as typed, diacritics and all: the text is no chart.
    text += slot == Slot::Name ? std::string(TrimBlanks(readings.nameAsTyped)) : readings[slot].value_or("");
    text += '\n';
  }
  AppendTable(text, GridRows(readings));
  AppendTable(text, LevelRows(readings));
  AppendTable(text, PyramidRows(readings));
  return text;
}

}  // namespace numchart
