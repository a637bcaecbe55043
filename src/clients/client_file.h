#pragma once
// Lists of clients as files that move between the window, the shell and the
// page: CSV (UTF-8, RFC 4180, the header "meno,den,mesiac,rok,poznamka") or
// JSON (an array of objects with the same fields).
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "clients/client.h"

namespace numchart {

enum class ClientFileFormat { kCsv, kJson };

// By the name's extension, ".csv" or ".json" in any case; nothing otherwise.
std::optional<ClientFileFormat> ClientFileFormatOf(std::string_view fileName);

// A row that was not imported: its line in the file (the first line of a
// CSV record that spans lines, the line of a JSON object's "{") and why.
struct RefusedRow {
  int line = 0;
  std::string reason;
  bool operator==(const RefusedRow&) const = default;
};

// What a file gives: the checked clients in file order, a client that
// comes twice once (merged as MergeClient does), and the rows refused. A
// file that is no list of clients gives no client and says why in
// fileRefusal.
struct ClientImport {
  std::vector<Client> clients;
  std::vector<int> lines;  // where each client first came in the file
  std::vector<RefusedRow> refused;
  std::string fileRefusal;
};

ClientImport ReadClients(std::string_view text, ClientFileFormat format);
std::string WriteClients(const std::vector<Client>& clients, ClientFileFormat format);

// The client kept when the same client comes again: the newer name as
// written and the newer note, unless the newer note is empty.
Client MergeClient(const Client& kept, const Client& incoming);

// Gathers the rows of a file: checks each, merges a client that comes twice.
class ClientRows {
 public:
  void Add(int line, const Client& typed);
  void Refuse(int line, std::string reason) { import_.refused.push_back({line, std::move(reason)}); }
  ClientImport Take() { return std::move(import_); }

 private:
  ClientImport import_;
  std::unordered_map<std::string, std::size_t> places_;  // by ClientKey
};

}  // namespace numchart
