#pragma once
// Owning handles for SQLite connections and statements (private to the
// preference store; keeps sqlite3.h out of every other header).
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::platform::detail {

struct SqliteCloser {
  void operator()(sqlite3* db) const;
  void operator()(sqlite3_stmt* statement) const;
};

using SqlitePtr = std::unique_ptr<sqlite3, SqliteCloser>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, SqliteCloser>;

}  // namespace engine::platform::detail
