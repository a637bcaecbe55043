#pragma once
// Where the window and numchart-render keep their clients: one SQLite
// database, written one transaction per save or import, with its schema
// version in PRAGMA user_version. A file at that place that is no numchart
// database, or one of a newer schema, is never written: every call on it
// throws ClientStoreError instead.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "clients/client.h"

struct sqlite3;

namespace numchart {

// A message for the user, in Slovak, naming the database's file.
class ClientStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct StoredClient {
  std::int64_t id = 0;
  Client client;
  std::int64_t lastOpened = 0;  // seconds since 1970; 0 for never
};

// The database's place: $XDG_DATA_HOME/numchart/klienti.sqlite, where
// XDG_DATA_HOME defaults to ~/.local/share (an empty or relative value
// counts as none). Throws ClientStoreError when neither is set.
std::string DefaultClientStorePath();

class ClientStore {
 public:
  static constexpr int kSchemaVersion = 1;

  // Nothing is opened or made yet: a list of a store that does not exist is
  // empty, and the file and its folder are made at the first save.
  explicit ClientStore(std::string path);
  ~ClientStore();
  ClientStore(const ClientStore&) = delete;
  ClientStore& operator=(const ClientStore&) = delete;

  const std::string& Path() const { return path_; }

  // Every client, in the order they were first saved.
  std::vector<StoredClient> List();
  // Saves a checked client (CheckClient): the same client again is
  // updated, name, date and note as given. Returns its id.
  std::int64_t Save(const Client& client);
  // Saves every client of a file in one transaction, merged with the same
  // client already kept (MergeClient); returns how many were new.
  std::size_t Import(const std::vector<Client>& clients);
  // Changes a kept client; throws when the change makes it another client
  // already kept.
  void Update(std::int64_t id, const Client& client);
  void Remove(std::int64_t id);
  void MarkOpened(std::int64_t id, std::int64_t when);

 private:
  // Opens the database, making it when asked; false when there is none and
  // it was not to be made.
  bool Open(bool make);
  void Fail(const std::string& what) const;

  std::string path_;
  sqlite3* db_ = nullptr;
};

}  // namespace numchart
