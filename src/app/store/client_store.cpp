/*
 * Keeps the client list in one SQLite file, connected on first use and held until the store is
 * destroyed. Each operation on the list goes through Open: listing, removing and marking do
 * nothing when there is no list yet, while saving, importing and updating make one. Changes run
 * inside a WriteTransaction, so an exception on the way leaves the list as it was. ClientKey gives
 * the unique key that decides whether a save adds a row or changes one.
 */
#include "app/store/client_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/store/sqlite_statement.h"
#include "clients/client_file.h"
#include "files/shown_text.h"

namespace numchart {

namespace {

// PRAGMA application_id of every numchart database: "NCHT".
constexpr std::int64_t kApplicationId = 0x4E434854;
// How long SQLite keeps trying while another connection holds the lock, here 10 seconds, before it
// reports the database as busy.
constexpr int kBusyMilliseconds = 10000;

// On a conflict the upsert below leaves id and opened alone, so a client saved again keeps its
// place in the list and its mark.
constexpr const char* kSchema =
    "CREATE TABLE clients ("
    " id INTEGER PRIMARY KEY,"
    " key TEXT NOT NULL UNIQUE,"  // ClientKey: one row per client
    " name TEXT NOT NULL, day TEXT NOT NULL, month TEXT NOT NULL, year TEXT NOT NULL, note TEXT NOT NULL,"
    " opened INTEGER NOT NULL DEFAULT 0);";

// Saving and importing differ only in the note: an import keeps the note
// kept when the file's is empty, as MergeClient does.
constexpr const char* kUpsert =
    "INSERT INTO clients (key, name, day, month, year, note) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
    " ON CONFLICT (key) DO UPDATE SET name = excluded.name, day = excluded.day, month = excluded.month,"
    " year = excluded.year, note = CASE WHEN ?7 AND excluded.note = '' THEN note ELSE excluded.note END"
    " RETURNING id";

// Makes the folders of path that are missing, readable by their owner only.
void MakeFolders(const std::string& path) {
  // The search starts at 1 to pass the root slash and ends at the last slash, so the file name is
  // not made a folder: /a/b/c.sqlite gives /a, then /a/b. EEXIST is accepted, which also covers a
  // folder another process made meanwhile.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
      throw ClientStoreError("Priečinok " + ShownText(folder) + " pre zoznam klientov sa nedá vytvoriť: " +
                             std::strerror(errno) + ".");
  }
}

// A write transaction, taken at once so that a second writer waits for the
// first one's end instead of failing halfway; rolled back unless committed.
class WriteTransaction {
 public:
  WriteTransaction(sqlite3* db, const std::string& path) : db_(db), path_(path) {
    // If this throws, the object was never constructed, so its destructor sends no ROLLBACK.
    ExecuteSql(db_, "BEGIN IMMEDIATE", path_);
  }
  ~WriteTransaction() {
    if (!committed_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void Commit() {
    ExecuteSql(db_, "COMMIT", path_);
    // Set only once COMMIT has succeeded; if that throws, the destructor still rolls back.
    committed_ = true;
  }

 private:
  sqlite3* db_;
  const std::string& path_;
  bool committed_ = false;
};

// The first column of the first row, or 0 when the query gives no row.
std::int64_t PragmaValue(sqlite3* db, const char* sql, const std::string& path) {
  SqliteStatement pragma{db, sql, path};
  return pragma.Step() ? pragma.Integer(0) : 0;
}

}  // namespace

std::string DefaultClientStorePath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string folder;
  // A relative XDG_DATA_HOME is ignored and HOME is used instead. With HOME as /home/a the result
  // is /home/a/.local/share/numchart/klienti.sqlite.
  if (data && data[0] == '/') {
    folder = data;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/')
      throw ClientStoreError("Zoznam klientov nemá kde byť: nie je nastavené ani XDG_DATA_HOME, ani HOME.");
    folder = std::string{home} + "/.local/share";
  }
  return folder + "/numchart/klienti.sqlite";
}

ClientStore::ClientStore(std::string path) : path_(std::move(path)) {}

// A store that was never opened has a null db_, which sqlite3_close accepts and ignores.
ClientStore::~ClientStore() { sqlite3_close(db_); }

void ClientStore::Fail(const std::string& what) const {
  throw ClientStoreError("Súbor " + ShownText(path_) + " " + what + "; numchart ho nechá tak, ako je.");
}

// Returns true with db_ ready, or false when there is no list and make is false. Whenever it
// returns false or throws, db_ is null, so the next call starts afresh.
bool ClientStore::Open(bool make) {
  if (db_) return true;
  struct stat status{};
  const bool exists = stat(path_.c_str(), &status) == 0;
  if (!exists && !make) return false;
  if (exists && !S_ISREG(status.st_mode)) Fail("nie je súbor, zoznam klientov v ňom byť nemôže");
  if (!exists) MakeFolders(path_);
  // An existing file is opened without the create flag, so one deleted since the stat gives an
  // error rather than a new empty file.
  const int flags = SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
  if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // SQLite can hand back a connection even when opening fails. It carries the error text, so it
    // is closed only after ThrowSqliteError has used it.
    sqlite3* failed = db_;
    db_ = nullptr;
    try {
      ThrowSqliteError(failed, path_);
    } catch (...) {
      sqlite3_close(failed);
      throw;
    }
  }
  sqlite3_busy_timeout(db_, kBusyMilliseconds);
  try {
    // Read first: a file that is not ours is only read, never written.
    ExecuteSql(db_, "BEGIN", path_);
    // The three values are read in one transaction, so they describe a single state of the file
    // even while another process is setting it up.
    std::int64_t application = 0, version = 0, tables = 0;
    const auto readHeader = [&] {
      application = PragmaValue(db_, "PRAGMA application_id", path_);
      version = PragmaValue(db_, "PRAGMA user_version", path_);
      tables = PragmaValue(db_, "SELECT count(*) FROM sqlite_schema", path_);
    };
    try {
      readHeader();
    } catch (const ClientStoreError&) {
      // The mask reduces an extended code to its primary one, so the special forms of
      // SQLITE_CORRUPT match too.
      const int code = sqlite3_extended_errcode(db_) & 0xFF;
      if (code == SQLITE_NOTADB) Fail("nie je databáza numchart");
      if (code == SQLITE_CORRUPT) Fail("je poškodený, alebo nie je databáza numchart");
      throw;
    }
    ExecuteSql(db_, "COMMIT", path_);
    // An empty file gives three zeroes and counts as fresh. A database with tables but no
    // application_id has a count above 0 and is refused below.
    const bool fresh = application == 0 && version == 0 && tables == 0;
    if (!fresh && application != kApplicationId) Fail("nie je databáza numchart");
    if (version > kSchemaVersion)
      Fail("je zoznam klientov novšej verzie numchart (schéma " + std::to_string(version) + ", táto verzia pozná " +
           std::to_string(kSchemaVersion) + ")");
    if (fresh) {
      // An empty file is treated like a missing one. The connection is closed again, so that a
      // later Open(true) does not return early but builds the tables.
      if (!make) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
      }
      WriteTransaction transaction{db_, path_};
      // Another numchart may have made it meanwhile.
      if (PragmaValue(db_, "SELECT count(*) FROM sqlite_schema", path_) == 0) {
        ExecuteSql(db_, kSchema, path_);
        ExecuteSql(db_, ("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str(), path_);
        ExecuteSql(db_, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str(), path_);
      }
      transaction.Commit();
    }
  } catch (...) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
  return true;
}

std::vector<StoredClient> ClientStore::List() {
  std::vector<StoredClient> clients;
  if (!Open(false)) return clients;
  SqliteStatement rows{db_, "SELECT id, name, day, month, year, note, opened FROM clients ORDER BY id", path_};
  // Column numbers follow the SELECT: 0 is the id, 1 to 5 the client's fields, 6 the opened mark.
  while (rows.Step()) {
    clients.push_back({rows.Integer(0),
                       Client{rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4), rows.Text(5)},
                       rows.Integer(6)});
  }
  return clients;
}

std::int64_t ClientStore::Save(const Client& client) {
  Open(true);
  WriteTransaction transaction{db_, path_};
  SqliteStatement upsert{db_, kUpsert, path_};
  upsert.Bind(1, ClientKey(client)).Bind(2, client.name).Bind(3, client.day).Bind(4, client.month);
  // With ?7 at 0 the client's note replaces the kept one even when it is empty.
  upsert.Bind(5, client.year).Bind(6, client.note).Bind(7, std::int64_t{0});
  upsert.Step();
  // RETURNING yields the id of the inserted or the updated row, read while the statement stands on
  // that row.
  const std::int64_t id = upsert.Integer(0);
  upsert.Run();
  transaction.Commit();
  return id;
}

// Returns how many clients were added, not how many were handled: with 10 rows kept and 5
// different clients given, 2 of them known, it is 13 - 10 = 3. One transaction covers the whole
// list, so a failure imports none of it.
std::size_t ClientStore::Import(const std::vector<Client>& clients) {
  Open(true);
  WriteTransaction transaction{db_, path_};
  // Counted after the write transaction has begun, so rows added by another connection cannot slip
  // into the difference.
  const std::int64_t before = PragmaValue(db_, "SELECT count(*) FROM clients", path_);
  SqliteStatement upsert{db_, kUpsert, path_};
  for (const Client& client : clients) {
    upsert.Bind(1, ClientKey(client)).Bind(2, client.name).Bind(3, client.day).Bind(4, client.month);
    upsert.Bind(5, client.year).Bind(6, client.note).Bind(7, std::int64_t{1});
    upsert.Run();
    upsert.Reset();
  }
  const std::int64_t after = PragmaValue(db_, "SELECT count(*) FROM clients", path_);
  transaction.Commit();
  return static_cast<std::size_t>(after - before);
}

void ClientStore::Update(std::int64_t id, const Client& client) {
  Open(true);
  WriteTransaction transaction{db_, path_};
  // The key must stay unique, so it is looked up in the other rows first; id <> ?2 leaves out the
  // client itself, whose key stays the same when only the note changes. The write transaction
  // keeps another writer from taking the key between check and update.
  SqliteStatement other{db_, "SELECT count(*) FROM clients WHERE key = ?1 AND id <> ?2", path_};
  other.Bind(1, ClientKey(client)).Bind(2, id);
  if (other.Step() && other.Integer(0) > 0)
    throw ClientStoreError("Klient s tým menom a dátumom už v zozname je.");
  SqliteStatement update{db_,
                         "UPDATE clients SET key = ?1, name = ?2, day = ?3, month = ?4, year = ?5, note = ?6"
                         " WHERE id = ?7",
                         path_};
  update.Bind(1, ClientKey(client)).Bind(2, client.name).Bind(3, client.day).Bind(4, client.month);
  // An id that is not in the table matches no row, so nothing is changed.
  update.Bind(5, client.year).Bind(6, client.note).Bind(7, id).Run();
  transaction.Commit();
}

void ClientStore::Remove(std::int64_t id) {
  // Open(false) avoids making an empty list just to remove something from it.
  if (!Open(false)) return;
  WriteTransaction transaction{db_, path_};
  // The temporary statement lives only to the end of this line, so it is destroyed before Commit.
  SqliteStatement{db_, "DELETE FROM clients WHERE id = ?1", path_}.Bind(1, id).Run();
  transaction.Commit();
}

// Overwrites the earlier mark with when as given, without comparing the two; a row not yet marked
// holds the schema's default of 0.
void ClientStore::MarkOpened(std::int64_t id, std::int64_t when) {
  if (!Open(false)) return;
  WriteTransaction transaction{db_, path_};
  SqliteStatement{db_, "UPDATE clients SET opened = ?1 WHERE id = ?2", path_}.Bind(1, when).Bind(2, id).Run();
  transaction.Commit();
}

}  // namespace numchart
