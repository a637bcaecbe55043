#include "chart/readings_json.h"

#include <nlohmann/json.hpp>

namespace numchart {

namespace {

using Json = nlohmann::ordered_json;

Json Rows(const TextTable& table) {
  Json rows = Json::array();
  for (const auto& row : table) rows.push_back(row);
  return rows;
}

}  // namespace

std::string ReadingsJson(const ChartReadings& readings, std::string_view day, std::string_view month,
                         std::string_view year) {
  Json json;
  json["date"] = {{"day", day}, {"month", month}, {"year", year}};
  Json slots = Json::object();
  for (int i = 0; i < kSlotCount; ++i) {
    const Slot slot = static_cast<Slot>(i);
    const SlotPlace& place = PlaceOf(slot);
    slots[place.key] = {{"label", place.label}, {"text", readings[slot].value_or("")}};
  }
  json["slots"] = slots;
  json["grid"] = Rows(GridRows(readings));
  json["levels"] = Rows(LevelRows(readings));
  json["pyramid"] = Rows(PyramidRows(readings));
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace numchart
