/*
 * Wraps SQLite's bind, step and read calls around a statement that the connection keeps for its
 * SQL text. A caller binds parameters, numbered from 1, then steps, then reads the current row's
 * columns, numbered from 0. Two live queries with the same SQL on one connection would share a
 * single cursor, so one must end before the next begins.
 */
#include "services/store/SqliteQuery.h"

#include "services/store/SqliteConnection.h"

#include <sqlite3.h>

namespace services {

SqliteQuery::SqliteQuery(SqliteConnection& connection, const std::string& sql)
    : connection_(connection), statement_(connection.Statement(sql)) {}

SqliteQuery::~SqliteQuery() {
  // An unfinished SELECT would otherwise keep its read open and pin its WAL snapshot, which holds
  // checkpoints back.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

SqliteQuery& SqliteQuery::Bind(int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before Step.
  if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    connection_.Fail("bind");
  return *this;
}

SqliteQuery& SqliteQuery::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) connection_.Fail("bind");
  return *this;
}

SqliteQuery& SqliteQuery::BindBlob(int index, const std::string& bytes) {
  if (sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    connection_.Fail("bind");
  return *this;
}

bool SqliteQuery::Step() {
  int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  connection_.Fail("step");
}

std::string SqliteQuery::Text(int column) const {
  // The pointer is fetched before the length, because the fetch may convert the value and change
  // its byte count. SQL NULL reads as an empty string.
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

std::int64_t SqliteQuery::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteQuery::Blob(int column) const {
  auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

}  // namespace services
