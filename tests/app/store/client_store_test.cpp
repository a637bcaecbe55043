/*
 * Drives the client store through real SQLite files in scratch folders, checking what it returns,
 * what it leaves on disk and what it refuses. Two tests start a helper process and talk to it over
 * pipes: one kills it during saves, the other lets two of them import at the same time. Results
 * are read back through a ClientStore, often as a set of names, and the database file is checked
 * separately through the SQLite API.
 */
#include "app/store/client_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <set>
#include <string>

#include "app/store/child_process.h"
#include "app/store/store_names.h"
#include "support/scratch_dir.h"

namespace numchart {
namespace {

using testing_support::ChildProcess;
using testing_support::MadeUpClient;
using testing_support::ReadWholeFile;
using testing_support::ScratchDir;
using testing_support::WriteWholeFile;

// The first row of the check is "ok" for a sound file and otherwise the first problem found. When
// no row comes, as for a file that is not a database, the connection's error text is returned, so
// a failed test shows the reason.
std::string IntegrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  // Read-write: a save that was killed leaves a journal that the next opening rolls back.
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
  std::string verdict = sqlite3_step(check) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                                                          : sqlite3_errmsg(db);
  // The column text belongs to the statement, so it had to be copied into verdict before this
  // call.
  sqlite3_finalize(check);
  sqlite3_close(db);
  return verdict;
}

// A SQLite file made by the statements given.
void MakeDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::set<std::string> NamesIn(ClientStore& store) {
  std::set<std::string> names;
  for (const auto& stored : store.List()) names.insert(stored.client.name);
  return names;
}

TEST(ClientStore, IsMadeAtTheFirstSaveOnly) {
  ScratchDir dir;
  const std::string path = (dir.path() / "data/numchart/klienti.sqlite").string();
  ClientStore store{path};
  EXPECT_TRUE(store.List().empty());
  store.Remove(1);
  store.MarkOpened(1, 5);
  // Listing, removing and marking on a store with no file must neither throw nor create even the
  // outermost folder.
  EXPECT_FALSE(testing_support::FileExists((dir.path() / "data").string()));
  store.Save({"Jana Nováková", "5", "3", "1980", ""});
  struct stat folder{};
  ASSERT_EQ(stat((dir.path() / "data/numchart").c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  EXPECT_EQ(IntegrityOf(path), "ok");
  ClientStore again{path};
  ASSERT_EQ(again.List().size(), 1u);
}

TEST(ClientStore, SavesUpdatesImportsAndRemoves) {
  ScratchDir dir;
  ClientStore store{(dir.path() / "klienti.sqlite").string()};
  const std::int64_t jana = store.Save({"Jana Nováková", "5", "3", "1980", "prvá"});
  const std::int64_t stur = store.Save({"Ľudovít Štúr", "29", "10", "1815", "básnik"});
  // The same client again: updated, not doubled; the note as given, also empty.
  EXPECT_EQ(store.Save({"JANA NOVAKOVA", "5", "3", "1980", ""}), jana);
  // An import keeps a note where the file has none.
  EXPECT_EQ(store.Import({{"Ľudovít Štúr", "29", "10", "1815", ""},
                          {"Eva Malá", "1", "1", "2000", "nová"},
                          {"Jana Nováková", "5", "3", "1980", "z exportu"}}),
            1u);
  store.MarkOpened(stur, 1700000000);
  auto list = store.List();
  ASSERT_EQ(list.size(), 3u);
  // The save in capitals had emptied this client's note, so the import could fill it; the spelling
  // is the import's too, since names match regardless of case and accents.
  EXPECT_EQ(list[0].client, (Client{"Jana Nováková", "5", "3", "1980", "z exportu"}));
  EXPECT_EQ(list[1].client, (Client{"Ľudovít Štúr", "29", "10", "1815", "básnik"}));
  EXPECT_EQ(list[1].lastOpened, 1700000000);
  EXPECT_EQ(list[2].client.name, "Eva Malá");
  // An edit that would make it another client already kept is refused.
  EXPECT_THROW(store.Update(list[2].id, {"Jana Nováková", "5", "3", "1980", ""}), ClientStoreError);
  store.Update(list[2].id, {"Eva Veľká", "2", "1", "2000", "vydatá"});
  EXPECT_EQ(store.Save({"eva velka", "2", "1", "2000", "vydatá"}), list[2].id);
  store.Remove(jana);
  // The last save's spelling stands, unaccented and in lower case, though it matched an accented
  // name.
  EXPECT_EQ(NamesIn(store), (std::set<std::string>{"Ľudovít Štúr", "eva velka"}));
  EXPECT_EQ(IntegrityOf(store.Path()), "ok");
}

TEST(ClientStore, LosesNoSavedClientWhenKilledDuringSaves) {
  ScratchDir dir;
  const std::string path = (dir.path() / "klienti.sqlite").string();
  std::set<std::string> saved;
  // Killed at a different moment each round, mostly in the middle of a save.
  for (const int wanted : {1, 40, 7, 150, 23}) {
    ChildProcess child{{NUMCHART_STORE_CHILD_BIN, "save-loop", path}};
    std::optional<std::string> last;
    for (int got = 0; got < wanted; ++got) {
      // The child writes a number only after that save has returned, so every line read stands for
      // a client that must survive the kill.
      last = child.ReadLine();
      ASSERT_TRUE(last) << "the saving child stopped by itself";
    }
    child.Kill();
    EXPECT_EQ(child.Wait(), -1);
    // Numbers start at 0, so after seven lines the last is 6 and clients 0 to 6 are added. The set
    // grows over all rounds, so later kills must not lose earlier clients either.
    for (int number = 0; number <= std::stoi(*last); ++number) saved.insert(MadeUpClient("Slučka", number).name);
    EXPECT_EQ(IntegrityOf(path), "ok");
    ClientStore store{path};
    const std::set<std::string> kept = NamesIn(store);
    // Only a missing name counts as a failure: the child may have saved more than was read from
    // the pipe, so kept can hold extra names.
    for (const auto& name : saved) EXPECT_TRUE(kept.count(name)) << name << " lost after " << wanted << " saves";
  }
}

TEST(ClientStore, KeepsBothListsOfTwoProcessesImportingAtOnce) {
  ScratchDir dir;
  const std::string path = (dir.path() / "klienti.sqlite").string();
  constexpr int kEach = 3000;
  ChildProcess first{{NUMCHART_STORE_CHILD_BIN, "import", path, "Prvý", std::to_string(kEach)}};
  ChildProcess second{{NUMCHART_STORE_CHILD_BIN, "import", path, "Druhý", std::to_string(kEach)}};
  // Both children have built their lists before they write "ready", so the two imports start close
  // together and are likely to overlap.
  ASSERT_EQ(first.ReadLine(), "ready");
  ASSERT_EQ(second.ReadLine(), "ready");
  first.WriteLine("go");
  second.WriteLine("go");
  EXPECT_EQ(first.ReadLine(), "done");
  EXPECT_EQ(second.ReadLine(), "done");
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(second.Wait(), 0);
  ClientStore store{path};
  const std::set<std::string> kept = NamesIn(store);
  // The surname sets the two lists apart and the number the clients within a list, so 2 times 3000
  // gives 6000 distinct names; fewer would mean that one import displaced part of the other.
  EXPECT_EQ(kept.size(), 2u * kEach);
  for (int number = 0; number < kEach; ++number) {
    EXPECT_TRUE(kept.count(MadeUpClient("Prvý", number).name)) << number;
    EXPECT_TRUE(kept.count(MadeUpClient("Druhý", number).name)) << number;
  }
  EXPECT_EQ(IntegrityOf(path), "ok");
}

TEST(ClientStore, NamesAndLeavesAloneAFileThatIsNotItsOwn) {
  const struct {
    const char* what;
    const char* sql;         // a SQLite file made by these statements
    // A std::string, not a char pointer, since a file may hold zero bytes: the cut header states
    // its length, 24, and 2000 more bytes follow.
    std::string bytes;       // or a file of these bytes
    const char* told;
  } cases[] = {
      {"text", nullptr, "meno,den,mesiac,rok,poznamka\r\nJana,5,3,1980,\r\n", "nie je databáza numchart"},
      {"a cut SQLite header", nullptr, std::string("SQLite format 3\0\x10\0\x01\x01\0@  ", 24) + std::string(2000, 'x'),
       "je poškodený"},
      {"another program's database", "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep me');", "",
       "nie je databáza numchart"},
      {"another program's id", "PRAGMA application_id = 42; CREATE TABLE clients (x);", "", "nie je databáza numchart"},
      {"a newer schema",
       "PRAGMA application_id = 1313032276; PRAGMA user_version = 2; CREATE TABLE clients (id INTEGER PRIMARY KEY, "
       "future TEXT); INSERT INTO clients (future) VALUES ('from a later numchart');",
       "", "novšej verzie numchart (schéma 2, táto verzia pozná 1)"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    const std::string path = (dir.path() / "klienti.sqlite").string();
    if (c.sql) {
      MakeDatabase(path, c.sql);
    } else {
      WriteWholeFile(path, c.bytes);
    }
    const std::string before = ReadWholeFile(path);
    const auto expectNamed = [&](auto call, const char* operation) {
      try {
        call();
        ADD_FAILURE() << c.what << ": " << operation << " did not refuse";
      } catch (const ClientStoreError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(path), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.told), std::string::npos) << c.what << ": " << message;
      }
    };
    // Built outside expectNamed: the constructor must accept each of these files, and the refusal
    // comes from the call that uses it.
    ClientStore store{path};
    expectNamed([&] { store.List(); }, "List");
    expectNamed([&] { store.Save({"Jana Nováková", "5", "3", "1980", ""}); }, "Save");
    expectNamed([&] { store.Import({{"Jana Nováková", "5", "3", "1980", ""}}); }, "Import");
    expectNamed([&] { store.Remove(1); }, "Remove");
    EXPECT_EQ(ReadWholeFile(path), before) << c.what;
    // The one entry is the database itself; a journal or backup left behind would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << c.what << ": files beside it";
  }
}

TEST(ClientStore, LivesInTheUsersDataFolder) {
  const char* savedData = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  const struct {
    const char* data;
    const char* home;
    const char* path;
  } cases[] = {
      {"/srv/data", "/home/eva", "/srv/data/numchart/klienti.sqlite"},
      {nullptr, "/home/eva", "/home/eva/.local/share/numchart/klienti.sqlite"},
      {"", "/home/eva", "/home/eva/.local/share/numchart/klienti.sqlite"},
      {"data", "/home/eva", "/home/eva/.local/share/numchart/klienti.sqlite"},
      {nullptr, nullptr, nullptr},
      {"data", "home", nullptr},
  };
  // A null entry unsets the variable, which differs from setting it to nothing. An empty or
  // relative XDG_DATA_HOME is passed over in favour of HOME, so "data" with "/home/eva" gives the
  // folder under .local/share; if HOME is then relative or unset as well, no place is left and the
  // call throws.
  for (const auto& c : cases) {
    c.data ? setenv("XDG_DATA_HOME", c.data, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    if (c.path) {
      EXPECT_EQ(DefaultClientStorePath(), c.path);
    } else {
      EXPECT_THROW(DefaultClientStorePath(), ClientStoreError);
    }
  }
  savedData ? setenv("XDG_DATA_HOME", savedData, 1) : unsetenv("XDG_DATA_HOME");
  savedHome ? setenv("HOME", savedHome, 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace numchart
