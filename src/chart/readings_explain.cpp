/*
 * Pairs each reading's text with its recorded steps and appends the blocks to one string, first
 * for the shown slots, then for the three tables. A table's cell is named by its row and column
 * through the function passed in.
 */
#include "chart/readings_explain.h"

#include <string_view>

#include "sheet/working_text.h"

namespace numchart {

namespace {

void AppendBlock(std::string& out, std::string_view name, const std::string& text, const Steps& steps) {
  // Nothing is written without steps, not even the name.
  if (steps.empty()) return;
  out.append(name).append(": ").append(text).append("\n");
  for (const std::string& step : WorkingText(steps)) out.append("  ").append(step).append("\n");
  out += '\n';
}

template <typename NameOf>
void AppendTable(std::string& out, const TextTable& texts, const StepsTable& steps, NameOf name) {
  // The loops follow the shape of texts, and steps is indexed unchecked, so it must be at least as
  // large.
  for (std::size_t r = 0; r < texts.size(); ++r) {
    for (std::size_t c = 0; c < texts[r].size(); ++c) {
      AppendBlock(out, name(static_cast<int>(r), static_cast<int>(c)), texts[r][c], steps[r][c]);
    }
  }
}

}  // namespace

std::string ReadingsExplained(const ChartReadings& readings) {
  std::string out;
  for (Slot slot : ShownSlots(readings)) {
    AppendBlock(out, SlotName(slot), readings[slot].value_or(""), SlotSteps(readings, slot));
  }
  AppendTable(out, PyramidRows(readings), PyramidStepRows(readings), PyramidCellName);
  AppendTable(out, GridRows(readings), GridStepRows(readings), GridCellName);
  AppendTable(out, LevelRows(readings), LevelStepRows(readings), LevelCellName);
  return out;
}

}  // namespace numchart
