/*
 * Wraps one SQLite handle: opens the file, runs scripts, caches prepared statements by their text
 * and reports commits to a watcher. Failures become StoreError, apart from a busy checkpoint,
 * which returns false. The handle is opened with SQLITE_OPEN_NOMUTEX, so two threads must not use
 * one connection at the same time.
 */
#include "services/store/SqliteConnection.h"

#include "services/store/StoreRecords.h"

#include <sqlite3.h>

namespace services {

SqliteConnection::SqliteConnection(const std::string& path) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // SQLite can hand back a handle even when opening fails, and it must still be closed. The
    // message belongs to that handle, so it is copied first.
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("cannot open SQLite file " + path + ": " + message);
  }
  // Waits out other processes (a picture import) instead of failing at once.
  sqlite3_busy_timeout(db_, 5000);
}

SqliteConnection::~SqliteConnection() {
  // Statements go first, because sqlite3_close refuses to close a handle that still has some.
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

void SqliteConnection::Execute(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw StoreError("SQLite: " + message);
  }
}

// The cache owns the statement, so callers must not finalize it. The same text gives the same
// statement, so it must be reset before it is used again.
sqlite3_stmt* SqliteConnection::Statement(const std::string& sql) {
  auto found = statements_.find(sql);
  if (found != statements_.end()) return found->second;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
    Fail("prepare");
  statements_.emplace(sql, statement);
  return statement;
}

void SqliteConnection::WatchCommits(std::function<void(int walPages)> watcher) {
  commitWatcher_ = std::move(watcher);
  // SQLite's automatic checkpoint uses this same hook and is replaced by it, so checkpoints are
  // then up to the watcher. The hook keeps `this`, so the object must stay at its address.
  sqlite3_wal_hook(
      db_,
      [](void* self, sqlite3*, const char*, int pages) {
        static_cast<SqliteConnection*>(self)->commitWatcher_(pages);
        return SQLITE_OK;
      },
      this);
}

bool SqliteConnection::CheckpointPassive() {
  const int result = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (result == SQLITE_BUSY || result == SQLITE_LOCKED) return false;
  if (result != SQLITE_OK) Fail("checkpoint");
  // A passive checkpoint also succeeds when readers or new commits leave pages uncopied, so true
  // does not mean the whole WAL was copied.
  return true;
}

void SqliteConnection::Fail(const std::string& what) const {
  throw StoreError("SQLite " + what + ": " + sqlite3_errmsg(db_));
}

}  // namespace services
