#pragma once

#include <functional>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace services {

// One SQLite connection with its prepared statements, used by one thread at a time.
class SqliteConnection {
 public:
  explicit SqliteConnection(const std::string& path);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  void Execute(const std::string& sql);
  // Prepared once per connection, then reused.
  sqlite3_stmt* Statement(const std::string& sql);
  [[noreturn]] void Fail(const std::string& what) const;

  // Called after each commit with the pages the WAL holds. Watching turns
  // off SQLite's own checkpoints on this connection: the watcher runs them.
  void WatchCommits(std::function<void(int walPages)> watcher);
  // Copies what it can of the WAL into the file without waiting for anyone;
  // false when another connection holds what it needs (try again later).
  bool CheckpointPassive();

 private:
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
  std::function<void(int)> commitWatcher_;
};

}  // namespace services
