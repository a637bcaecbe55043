// The entry points through which the page reaches the clients' rules: the
// same reading of a CSV or JSON list, the same check of one client, the same
// rule for the same client and the same search as the window and the shell.
// Texts come in as UTF-8 with their sizes; answers go out as NUL-terminated
// JSON (or the file's text), valid until the next call.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "clients/client.h"
#include "clients/client_file.h"
#include "clients/client_search.h"

namespace {

using nlohmann::ordered_json;
using numchart::Client;
using numchart::ClientFileFormat;

std::string answer;
std::vector<numchart::ClientSearchText> searched;
std::vector<std::int32_t> found;

std::string_view TextOf(const char* text, std::int32_t size) {
  return {text, static_cast<std::size_t>(size < 0 ? 0 : size)};
}

ClientFileFormat FormatOf(std::int32_t format) { return format == 1 ? ClientFileFormat::kJson : ClientFileFormat::kCsv; }

ordered_json JsonOf(const Client& c) {
  return {{"name", c.name}, {"day", c.day}, {"month", c.month}, {"year", c.year}, {"note", c.note}};
}

std::string Field(const nlohmann::json& object, const char* name) {
  const auto field = object.find(name);
  return field != object.end() && field->is_string() ? field->get<std::string>() : std::string{};
}

Client ClientOf(const nlohmann::json& object) {
  return {Field(object, "name"), Field(object, "day"), Field(object, "month"), Field(object, "year"),
          Field(object, "note")};
}

// The page's list as clients; nothing for a text that is no array.
std::vector<Client> ClientsOf(std::string_view json) {
  std::vector<Client> clients;
  const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
  if (!list.is_array()) return clients;
  for (const auto& item : list)
    if (item.is_object()) clients.push_back(ClientOf(item));
  return clients;
}

const char* Answer(const ordered_json& json) {
  answer = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return answer.c_str();
}

}  // namespace

extern "C" {

// A file's text (format 0 CSV, 1 JSON) as {clients, refused: [{line,
// reason}], fileRefusal}.
const char* numchart_clients_read(const char* text, std::int32_t size, std::int32_t format) {
  const numchart::ClientImport read = numchart::ReadClients(TextOf(text, size), FormatOf(format));
  ordered_json json{{"clients", ordered_json::array()}, {"refused", ordered_json::array()},
                    {"fileRefusal", read.fileRefusal}};
  for (const Client& c : read.clients) json["clients"].push_back(JsonOf(c));
  for (const auto& row : read.refused) json["refused"].push_back({{"line", row.line}, {"reason", row.reason}});
  return Answer(json);
}

// A JSON array of clients written as a file (format 0 CSV, 1 JSON).
const char* numchart_clients_write(const char* json, std::int32_t size, std::int32_t format) {
  answer = numchart::WriteClients(ClientsOf(TextOf(json, size)), FormatOf(format));
  return answer.c_str();
}

// One client (JSON) as {client (tidied, or null), refusal, key}: the key
// is the same for the same client.
const char* numchart_client_check(const char* json, std::int32_t size) {
  const nlohmann::json object = nlohmann::json::parse(TextOf(json, size), nullptr, false);
  const numchart::CheckedClient checked = numchart::CheckClient(object.is_object() ? ClientOf(object) : Client{});
  ordered_json out{{"client", nullptr}, {"refusal", checked.refusal}, {"key", ""}};
  if (checked.client) {
    out["client"] = JsonOf(*checked.client);
    out["key"] = numchart::ClientKey(*checked.client);
  }
  return Answer(out);
}

// The client kept when the same client (two JSON objects, [kept, incoming])
// comes again, as an import merges it.
const char* numchart_client_merge(const char* json, std::int32_t size) {
  const std::vector<Client> pair = ClientsOf(TextOf(json, size));
  return Answer(pair.size() == 2 ? JsonOf(numchart::MergeClient(pair[0], pair[1])) : ordered_json(nullptr));
}

// Keeps what a search of this list (a JSON array of clients) is matched
// against; returns how many there are.
std::int32_t numchart_clients_index(const char* json, std::int32_t size) {
  searched.clear();
  for (const Client& c : ClientsOf(TextOf(json, size))) searched.push_back(numchart::SearchTextOf(c));
  return static_cast<std::int32_t>(searched.size());
}

// The places in the indexed list of the clients the query finds, in order:
// their count returned, the places at numchart_clients_found().
std::int32_t numchart_clients_search(const char* query, std::int32_t size) {
  const std::string folded = numchart::FoldForSearch(TextOf(query, size));
  found.clear();
  for (std::size_t i = 0; i < searched.size(); ++i)
    if (numchart::MatchesQuery(searched[i], folded)) found.push_back(static_cast<std::int32_t>(i));
  return static_cast<std::int32_t>(found.size());
}

const std::int32_t* numchart_clients_found() { return found.data(); }

}  // extern "C"
