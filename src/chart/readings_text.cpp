#include "chart/readings_text.h"

#include <string_view>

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
  for (int i = 0; i < kSlotCount; ++i) {
    const Slot slot = static_cast<Slot>(i);
    std::string_view label = PlaceOf(slot).label;
    if (label.ends_with(':')) label.remove_suffix(1);
    if (!label.empty()) text.append(label).append(": ");
    text += readings[slot].value_or("");
    text += '\n';
  }
  AppendTable(text, GridRows(readings));
  AppendTable(text, LevelRows(readings));
  AppendTable(text, PyramidRows(readings));
  return text;
}

}  // namespace numchart
