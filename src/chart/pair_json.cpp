/*
 * Parses both people's readings back into JSON, adds the sharing flags to each and joins them with
 * the count. Both people get the same flags, since a reading is shared by both or by neither.
 */
#include "chart/pair_json.h"

#include <nlohmann/json.hpp>

namespace numchart {

namespace {

using Json = nlohmann::ordered_json;

Json Flagged(const std::string& readings, const PairShares& shares) {
  Json person = Json::parse(readings);
  for (int i = 0; i < kSlotCount; ++i) {
    const Slot slot = static_cast<Slot>(i);
    // A chart without a name has no name slots to flag.
    if (slot == Slot::Date || slot == Slot::Time || slot == Slot::Name || !person["slots"].contains(PlaceOf(slot).key)) continue;
    person["slots"][PlaceOf(slot).key]["shared"] = shares.slotShared[i];
  }
  person["gridShared"] = shares.grid;
  person["levelsShared"] = shares.levels;
  person["pyramidShared"] = shares.pyramid;
  return person;
}

}  // namespace

std::string PairJson(const std::string& left, const std::string& right, const PairShares& shares) {
  Json json;
  json["people"] = Json::array({Flagged(left, shares), Flagged(right, shares)});
  json["shared"] = {{"count", shares.shared}, {"of", shares.readings}};
  // With replace, bytes that are not valid UTF-8 come out as U+FFFD instead of making dump throw.
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace numchart
