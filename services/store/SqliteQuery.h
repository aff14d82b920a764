#pragma once

#include <cstdint>
#include <string>

struct sqlite3_stmt;

namespace services {

class SqliteConnection;

// Binds, steps and reads one prepared statement; resets it when done so the
// connection can reuse it.
class SqliteQuery {
 public:
  SqliteQuery(SqliteConnection& connection, const std::string& sql);
  ~SqliteQuery();
  SqliteQuery(const SqliteQuery&) = delete;
  SqliteQuery& operator=(const SqliteQuery&) = delete;

  SqliteQuery& Bind(int index, const std::string& text);
  SqliteQuery& Bind(int index, std::int64_t value);
  SqliteQuery& BindBlob(int index, const std::string& bytes);

  // True while there is a row to read; throws on failure.
  bool Step();
  std::string Text(int column) const;
  std::int64_t Integer(int column) const;
  std::string Blob(int column) const;

 private:
  SqliteConnection& connection_;
  sqlite3_stmt* statement_;
};

}  // namespace services
