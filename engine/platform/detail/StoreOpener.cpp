/*
 * Opens the preference database and steps down when the disk does not allow it. open() tries a
 * writable file first; a damaged one is moved aside and the opening tried once more. If the file
 * still cannot be used, its contents are copied into a memory database, and failing that an empty
 * one is returned. The Result's mode tells the caller which of these it got. An Attempt carries a
 * connection only when its outcome is ok.
 */
#include "engine/platform/detail/StoreOpener.h"

#include <sqlite3.h>
#include <unistd.h>

#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::platform::detail {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS platform(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr int kBusyWaitMs = 2000;

std::string describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  // The connection's message says more, but it describes the last failed call, so it is used only
  // when the codes match. db is null if SQLite could not allocate a connection.
  if (db && sqlite3_errcode(db) == rc) text = sqlite3_errmsg(db);
  return text;
}

bool isDamage(int rc) {
  // Extended codes keep the primary code in the low byte: 267 (a corrupt virtual table) & 0xff is
  // 11, SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// First column of the first row, or the error.
int queryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  // Finalizes the statement on every return below; a failed prepare leaves raw null.
  StatementPtr statement(raw);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(raw);
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(raw, 0);
    out = text ? reinterpret_cast<const char*>(text) : "";
    return SQLITE_OK;
  }
  // A query without rows counts as success and leaves out untouched.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string stamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// SQLite URIs take the path percent-encoded.
std::string fileUri(const fs::path& file, const char* query) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  // Unsigned, so that a byte above 127 gives a valid index into hex. A space (0x20) becomes %20,
  // and a question mark becomes %3F instead of starting the query part.
  for (unsigned char c : file.string()) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
                 c == '_' || c == '.' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?" + query;
}

void warnNotKept(const fs::path& file, const std::string& why) {
  log("preferences: cannot write ", file.string(), " (", why,
      "); playing on, but progress made in this session will not be kept");
}

}  // namespace

// Creates the same tables as a file store, so callers can run the same statements on either.
StoreOpener::Result StoreOpener::memory() {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Result result{SqlitePtr(raw), PreferenceStore::Mode::memory};
  sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr);
  return result;
}

StoreOpener::Result StoreOpener::open(const fs::path& file) {
  std::error_code ec;
  fs::path folder = file.parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) {
    warnNotKept(file, "cannot create its folder: " + ec.message());
    return memory();
  }
  // SQLite creates its -wal and -shm files beside the database, and moving a damaged file aside
  // renames within the folder, so a writable file alone is not enough.
  if (!folderWritable(folder)) {
    log("preferences: the data folder ", folder.string(),
        " is read-only; playing on, but progress made in this session will not be kept");
    return readOnlyCopy(file);
  }

  Attempt attempt = openWritable(file);
  if (attempt.outcome == Outcome::damaged) {
    fs::path aside;
    if (!moveAside(file, aside)) {
      warnNotKept(file, attempt.why + "; it could not be moved aside");
      return memory();
    }
    log("preferences: ", file.string(), " is damaged (", attempt.why, "); moved it to ", aside.string(),
        " and started a fresh store");
    // Creates a new file, since the old name is now free. This happens only once: a second failure
    // of whatever kind falls through to the copy in memory.
    attempt = openWritable(file);
  }
  if (attempt.outcome == Outcome::ok) return {std::move(attempt.db), PreferenceStore::Mode::durable};

  warnNotKept(file, attempt.why);
  attempt.db.reset();
  return readOnlyCopy(file);
}

StoreOpener::Attempt StoreOpener::openWritable(const fs::path& file) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Takes ownership before rc is checked, because a failed open usually still returns a connection
  // that has to be closed.
  SqlitePtr db(raw);
  if (rc != SQLITE_OK) return {nullptr, isDamage(rc) ? Outcome::damaged : Outcome::unusable, describe(raw, rc)};
  sqlite3_extended_result_codes(raw, 1);
  // Waits up to two seconds for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(raw, kBusyWaitMs);
  // SQLite may open a write-protected file read-only and still report success, so the mode has to
  // be asked for.
  if (sqlite3_db_readonly(raw, "main") == 1) return {nullptr, Outcome::unusable, "the file is read-only"};
  return prepare(std::move(db));
}

// Checks come before anything that writes, so that a file which is not
// ours is moved aside exactly as it was found.
StoreOpener::Attempt StoreOpener::prepare(SqlitePtr db) {
  sqlite3* raw = db.get();
  auto failed = [raw](int rc) {
    return Attempt{nullptr, isDamage(rc) ? Outcome::damaged : Outcome::unusable, describe(raw, rc)};
  };
  std::string answer;
  int rc = queryText(raw, "PRAGMA quick_check", answer);
  if (rc != SQLITE_OK) return failed(rc);
  // quick_check reports problems as rows of text, not as an error code; a sound file gives the
  // single row "ok".
  if (answer != "ok") return {nullptr, Outcome::damaged, "integrity check: " + answer};

  // A fresh file answers "0" and skips the column probe. Otherwise LIMIT 0 reads no rows, but
  // preparing the statement fails if key or value is missing.
  rc = queryText(raw, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", answer);
  if (rc != SQLITE_OK) return failed(rc);
  // A database of some other program that happens to have a "prefs" table.
  if (answer != "0" && queryText(raw, "SELECT key, value FROM prefs LIMIT 0", answer) != SQLITE_OK)
    return {nullptr, Outcome::damaged, "not a preference store"};

  rc = queryText(raw, "PRAGMA journal_mode=WAL", answer);
  if (rc != SQLITE_OK) return failed(rc);
  // FULL: a commit has reached the disk before the call returns.
  sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  rc = sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  return {std::move(db), Outcome::ok, {}};
}

// Loads the file into memory, so the game can read its old values and change them without touching
// the disk. When the file does not exist, the empty store is returned in memory mode; readOnly
// mode is set only after a complete copy.
StoreOpener::Result StoreOpener::readOnlyCopy(const fs::path& file) {
  Result copy = memory();
  std::error_code ec;
  if (!fs::exists(file, ec)) return copy;
  // A plain read-only open comes first. immutable=1 declares that the file cannot change, so
  // SQLite does without locks and can read a WAL database even where it cannot create the -shm
  // file.
  for (const char* query : {"mode=ro", "immutable=1"}) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(fileUri(file, query).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    SqlitePtr source(raw);
    std::string answer;
    if (rc != SQLITE_OK || queryText(raw, "PRAGMA quick_check", answer) != SQLITE_OK || answer != "ok") continue;
    sqlite3_backup* backup = sqlite3_backup_init(copy.db.get(), "main", raw, "main");
    if (!backup) continue;
    // -1 copies all the pages in one step; SQLITE_DONE is the only result that means the copy is
    // whole.
    rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) continue;
    // The backup replaced the whole destination, including the tables memory() made, so one the
    // file lacked is added again.
    sqlite3_exec(copy.db.get(), kCreateTable, nullptr, nullptr, nullptr);
    copy.mode = PreferenceStore::Mode::readOnly;
    return copy;
  }
  log("preferences: could not read ", file.string(), "; starting from defaults");
  return memory();
}

bool StoreOpener::moveAside(const fs::path& file, fs::path& aside) {
  std::error_code ec;
  std::string base = file.string() + ".damaged-" + stamp();
  aside = base;
  // A name already taken within the same second gets -2, then -3 and so on, so an earlier damaged
  // file is not overwritten.
  for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  fs::rename(file, aside, ec);
  if (ec) return false;
  // A leftover log of the damaged file must never be replayed into the new one.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = file.string() + suffix;
    if (!fs::exists(side, ec)) continue;
    // The side files take the moved file's new name plus their suffix, so SQLite still finds them
    // with it. One that cannot be renamed is deleted.
    fs::rename(side, aside.string() + suffix, ec);
    if (ec && !fs::remove(side, ec)) return false;
  }
  return true;
}

// Creating or renaming entries in a folder needs both write and search permission. An empty path
// means the current folder.
bool StoreOpener::folderWritable(const fs::path& folder) {
  return ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace engine::platform::detail
