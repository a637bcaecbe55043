#include "chart/readings_explain.h"

#include <string_view>

#include "sheet/working_text.h"

namespace numchart {

namespace {

void AppendBlock(std::string& out, std::string_view name, const std::string& text, const Steps& steps) {
  if (steps.empty()) return;
  out.append(name).append(": ").append(text).append("\n");
  for (const std::string& step : WorkingText(steps)) out.append("  ").append(step).append("\n");
  out += '\n';
}

template <typename NameOf>
void AppendTable(std::string& out, const TextTable& texts, const StepsTable& steps, NameOf name) {
  for (std::size_t r = 0; r < texts.size(); ++r) {
    for (std::size_t c = 0; c < texts[r].size(); ++c) {
      AppendBlock(out, name(static_cast<int>(r), static_cast<int>(c)), texts[r][c], steps[r][c]);
    }
  }
}

// The grid's digits in the table's cells: row 1 holds 3, 6, 9.
constexpr int kGridDigits[3][3] = {{3, 6, 9}, {2, 5, 8}, {1, 4, 7}};

}  // namespace

std::string SlotName(Slot slot) {
  std::string_view label = PlaceOf(slot).label;
  if (label.ends_with(':')) label.remove_suffix(1);
  return label.empty() ? "Cas" : std::string(label);
}

std::string GridCellName(int row, int column) {
  if (row == 0) return column == 4 ? "Mriezka, uhlopriecka 1,5,9" : "";
  if (row == 4) {
    if (column == 0) return "Mriezka, sucet v kruhu";
    if (column == 4) return "Mriezka, uhlopriecka 3,5,7";
    return "Mriezka, " + std::to_string(column) + ". stlpec";
  }
  if (column == 0) return "";
  if (column == 4) return "Mriezka, " + std::to_string(row) + ". riadok";
  return "Mriezka, cifra " + std::to_string(kGridDigits[row - 1][column - 1]);
}

std::string LevelCellName(int row, int column) {
  if (row == 0 || column == 0) return "";
  return std::string("Urovne, ") + kLevelRowNames[row - 1] + ", " + kLevelHeaders[column].text;
}

std::string PyramidCellName(int row, int column) {
  constexpr const char* kNames[4][3] = {{"vonkajsi vrchol"}, {"vnutorny vrchol"}, {"lavy roh", "pravy roh"},
                                        {"mesiac", "den", "rok"}};
  return std::string("Pyramida, ") + kNames[row][column];
}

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
