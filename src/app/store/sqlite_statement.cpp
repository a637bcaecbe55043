/*
 * Puts SQLite's C calls behind exceptions: a statement is compiled on construction, bound, stepped
 * row by row and read by column. A failed compile, bind or step ends in ThrowSqliteError. The path
 * is held by reference, so it must outlive the statement.
 */
#include "app/store/sqlite_statement.h"

#include <sqlite3.h>

#include "app/store/client_store.h"
#include "files/shown_text.h"

namespace numchart {

void ThrowSqliteError(sqlite3* db, const std::string& path) {
  const int code = sqlite3_extended_errcode(db);
  std::string reason = sqlite3_errmsg(db);
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, masks to 5,
  // SQLITE_BUSY.
  if ((code & 0xFF) == SQLITE_FULL) reason = "disk je plný";
  if ((code & 0xFF) == SQLITE_BUSY) reason = "databázu práve zapisuje iný program";
  throw ClientStoreError("Zoznam klientov " + ShownText(path) + " sa nedá použiť: " + reason + ".");
}

void ExecuteSql(sqlite3* db, const char* sql, const std::string& path) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) ThrowSqliteError(db, path);
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql, const std::string& path)
    : db_(db), path_(path) {
  // A throw here skips the destructor, but a failed prepare leaves statement_ null, with nothing
  // to finalize.
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
    ThrowSqliteError(db, path);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call.
  if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    ThrowSqliteError(db_, path_);
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) ThrowSqliteError(db_, path_);
  return *this;
}

bool SqliteStatement::Step() {
  const int status = sqlite3_step(statement_);
  if (status == SQLITE_ROW) return true;
  if (status == SQLITE_DONE) return false;
  ThrowSqliteError(db_, path_);
}

void SqliteStatement::Reset() {
  // A reset alone keeps the old bindings; clearing makes them NULL.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteStatement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // NULL reads as empty; the byte count keeps a NUL inside the text.
  return text ? std::string{text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))} : std::string{};
}

}  // namespace numchart
