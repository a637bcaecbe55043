/*
 * Chooses the CSV or JSON reader or writer by format. Rows gathered through ClientRows::Add are
 * checked, then refused, merged into the earlier client with the same key, or appended. Clients
 * and their lines grow together, so one index serves both.
 */
#include "clients/client_file.h"

#include <algorithm>
#include <cctype>

#include "clients/client_csv.h"
#include "clients/client_json.h"

namespace numchart {

namespace {

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<long>(end.size()), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

std::optional<ClientFileFormat> ClientFileFormatOf(std::string_view fileName) {
  if (EndsWithNoCase(fileName, ".csv")) return ClientFileFormat::kCsv;
  if (EndsWithNoCase(fileName, ".json")) return ClientFileFormat::kJson;
  return std::nullopt;
}

ClientImport ReadClients(std::string_view text, ClientFileFormat format) {
  ClientImport read = format == ClientFileFormat::kCsv ? ReadClientsCsv(text) : ReadClientsJson(text);
  // A refused file gives nothing but its reason, even if rows were gathered first.
  if (!read.fileRefusal.empty()) {
    read.clients.clear();
    read.lines.clear();
    read.refused.clear();
  }
  return read;
}

std::string WriteClients(const std::vector<Client>& clients, ClientFileFormat format) {
  return format == ClientFileFormat::kCsv ? WriteClientsCsv(clients) : WriteClientsJson(clients);
}

Client MergeClient(const Client& kept, const Client& incoming) {
  Client merged = incoming;
  if (merged.note.empty()) merged.note = kept.note;
  return merged;
}

void ClientRows::Add(int line, const Client& typed) {
  CheckedClient checked = CheckClient(typed);
  if (!checked.client) {
    Refuse(line, std::move(checked.refusal));
    return;
  }
  // The size before push_back is the index a new client will get; for a repeated key try_emplace
  // keeps the old index.
  const auto [place, added] = places_.try_emplace(ClientKey(*checked.client), import_.clients.size());
  if (!added) {
    Client& kept = import_.clients[place->second];
    kept = MergeClient(kept, *checked.client);
    return;
  }
  import_.clients.push_back(std::move(*checked.client));
  import_.lines.push_back(line);
}

}  // namespace numchart
