/*
 * Turns a chart into two JSON strings: the readings with their texts, steps and names, and the
 * compact boxes of where they lie. Both walk the same shown slots under the same keys and give the
 * tables as rows of cells, so a cell's text, steps, name and box are matched by row and column.
 * The ordered JSON type writes members in the order they are first assigned, so moving an
 * assignment changes the output bytes.
 */
#include "chart/readings_json.h"

#include <nlohmann/json.hpp>

#include "chart/reading_names.h"
#include "chart/reading_places.h"
#include "sheet/working_text.h"

namespace numchart {

namespace {

using Json = nlohmann::ordered_json;

template <typename Table>
Json Rows(const Table& table) {
  Json rows = Json::array();
  for (const auto& row : table) rows.push_back(row);
  return rows;
}

// A non-template function wins over an equally good template, so step tables come here and each
// cell becomes the lines that WorkingText gives.
Json Rows(const StepsTable& table) {
  Json rows = Json::array();
  for (const auto& row : table) {
    Json cells = Json::array();
    for (const Steps& steps : row) cells.push_back(WorkingText(steps));
    rows.push_back(cells);
  }
  return rows;
}

// The name of every cell of a table, in its rows and cells.
template <typename NameOf>
Json Names(const TextTable& table, NameOf name) {
  Json rows = Json::array();
  for (std::size_t r = 0; r < table.size(); ++r) {
    Json cells = Json::array();
    for (std::size_t c = 0; c < table[r].size(); ++c) cells.push_back(name(static_cast<int>(r), static_cast<int>(c)));
    rows.push_back(cells);
  }
  return rows;
}

Json BoxJson(const std::optional<ChartBox>& box) {
  // A place without a box becomes null instead of being left out, so the cells after it keep their
  // column.
  if (!box) return nullptr;
  return Json::array({box->x, box->y, box->width, box->height});
}

Json BoxRows(const BoxTable& table) {
  Json rows = Json::array();
  for (const auto& row : table) {
    Json cells = Json::array();
    for (const auto& box : row) cells.push_back(BoxJson(box));
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace

std::string PlacesJson(const ChartReadings& readings) {
  const ReadingPlaces places = PlacesOf(readings);
  Json json;
  Json slots = Json::object();
  for (Slot slot : ShownSlots(readings)) {
    slots[PlaceOf(slot).key] = BoxJson(places.slotBoxes[static_cast<int>(slot)]);
  }
  json["slots"] = slots;
  json["grid"] = BoxRows(places.grid);
  json["levels"] = BoxRows(places.levels);
  json["pyramid"] = BoxRows(places.pyramid);
  return json.dump();
}

std::string ReadingsJson(const ChartReadings& readings, std::string_view day, std::string_view month,
                         std::string_view year, const DateVerdict& verdict) {
  Json json;
  // Each inner pair starts with a string, so the library reads the braces as an object, not as an
  // array of arrays.
  json["date"] = {{"day", day}, {"month", month}, {"year", year}};
  if (HasName(readings)) json["name"] = {{"typed", readings.nameAsTyped}, {"letters", readings.nameLetters}};
  // As the exit status and the module's status: 0 drawn, 2 the date refused.
  json["status"] = verdict.rejected ? 2 : 0;
  json["messages"] = verdict.messages;
  Json slots = Json::object();
  for (Slot slot : ShownSlots(readings)) {
    const SlotPlace& place = PlaceOf(slot);
    slots[place.key] = {{"label", place.label},
                        {"name", SlotName(slot)},
                        {"text", readings[slot].value_or("")},
                        {"steps", WorkingText(SlotSteps(readings, slot))}};
  }
  json["slots"] = slots;
  json["grid"] = Rows(GridRows(readings));
  json["gridSteps"] = Rows(GridStepRows(readings));
  json["levels"] = Rows(LevelRows(readings));
  json["levelsSteps"] = Rows(LevelStepRows(readings));
  json["pyramid"] = Rows(PyramidRows(readings));
  json["pyramidSteps"] = Rows(PyramidStepRows(readings));
  json["names"] = {{"grid", Names(GridRows(readings), GridCellName)},
                   {"gridRows", GridRowNames()},
                   {"levels", Names(LevelRows(readings), LevelCellName)},
                   {"pyramid", Names(PyramidRows(readings), PyramidCellName)},
                   {"pyramidRows", PyramidRowNames()}};
  // The false leaves characters outside ASCII unescaped. The replace handler is needed because the
  // default one throws on bytes that are no UTF-8, which the typed fields may hold.
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace numchart
