#pragma once
// One prepared SQLite statement, finalized when it goes; a failure throws
// ClientStoreError naming the database.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace numchart {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql, const std::string& path);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& Bind(int index, std::int64_t value);
  // True while there is a row to read.
  bool Step();
  void Run() { while (Step()) {} }
  void Reset();
  std::int64_t Integer(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  const std::string& path_;
};

// The message of a failed SQLite call on the database at path.
[[noreturn]] void ThrowSqliteError(sqlite3* db, const std::string& path);

// Runs statements that take nothing and give nothing.
void ExecuteSql(sqlite3* db, const char* sql, const std::string& path);

}  // namespace numchart
