/*
 * Keeps strings and integers by key in SQLite through six prepared statements that are reused for
 * every call. Reads go through Impl::lookupIn, which hands the found row to a small callback that
 * checks its type. Writes and removals, single or batched, go through Impl::transaction, which
 * commits when its body succeeds and otherwise logs and rolls back. Game entries live in the table
 * prefs and the platform's own values in the table platform. The mode reported by the opener
 * decides whether the write-ahead log is folded into a file.
 */
#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/detail/StoreOpener.h"

namespace engine::platform {

using detail::SqlitePtr;
using detail::StatementPtr;
using detail::StoreOpener;

// Owns the connection and its statements. db is declared before them because members are destroyed
// in reverse order, so the connection outlives every statement prepared on it.
struct PreferenceStore::Impl {
  SqlitePtr db;
  StatementPtr get, put, remove, removeAll, getOwn, putOwn;
  Mode mode = Mode::memory;
  std::filesystem::path file;

  explicit Impl(StoreOpener::Result opened) : db(std::move(opened.db)), mode(opened.mode) {
    get = prepare("SELECT value FROM prefs WHERE key = ?1");
    // An upsert: storing 5 and then 7 under one key leaves a single row holding 7.
    put = prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    remove = prepare("DELETE FROM prefs WHERE key = ?1");
    removeAll = prepare("DELETE FROM prefs");
    getOwn = prepare("SELECT value FROM platform WHERE key = ?1");
    putOwn = prepare(
        "INSERT INTO platform(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  }

  // Lets go of the statements, then folds the log into the main file and truncates it. The
  // connection is still open here; as a member it is released after this body.
  ~Impl() {
    get.reset();
    put.reset();
    remove.reset();
    removeAll.reset();
    getOwn.reset();
    putOwn.reset();
    if (db && mode == Mode::durable)
      sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  }

  // Gives an empty pointer when there is no connection or the SQL does not compile. The callers
  // test for this: transaction checks put, lookupIn its statement, and setOwnValue checks putOwn.
  StatementPtr prepare(const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (db) sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr);
    return StatementPtr(raw);
  }

  // Runs `body` (a series of statements) as one transaction.
  bool transaction(std::string_view what, const std::function<bool()>& body) {
    if (!db || !put) return false;
    // IMMEDIATE takes the write lock at once, so a database locked by another writer fails here,
    // before body has changed anything.
    bool ok = sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && body();
    ok = ok && sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
      // The message is read before ROLLBACK, since that call would replace the connection's last
      // error.
      log("preferences: could not store ", what, " (", sqlite3_errmsg(db.get()), "); the previous value is kept");
      // Autocommit is off only inside a transaction. It is on when BEGIN failed or SQLite has
      // already rolled back by itself, and then there is nothing to undo.
      if (!sqlite3_get_autocommit(db.get())) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return ok;
  }

  // An empty view may carry no pointer, which SQLite would store as NULL.
  static void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The explicit length lets a view without a terminator be bound, and SQLITE_TRANSIENT makes
    // SQLite take its own copy, so the text need not outlive this call.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
  }

  // Executes a statement that yields no rows. Reset and clear come before the result is judged, so
  // after a failure too the shared statement is ready for its next use and holds no old values.
  static bool run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
  }

  bool putText(std::string_view key, std::string_view value) {
    bindText(put.get(), 1, key);
    bindText(put.get(), 2, value);
    return run(put.get());
  }

  bool putInt(std::string_view key, std::int64_t value) {
    bindText(put.get(), 1, key);
    sqlite3_bind_int64(put.get(), 2, value);
    return run(put.get());
  }

  bool erase(std::string_view key) {
    bindText(remove.get(), 1, key);
    return run(remove.get());
  }

  // Calls `read` with the row of `key` when there is one.
  template <class Read>
  void lookup(std::string_view key, Read read) const {
    lookupIn(get.get(), key, read);
  }

  template <class Read>
  static void lookupIn(sqlite3_stmt* statement, std::string_view key, Read read) {
    if (!statement) return;
    bindText(statement, 1, key);
    // The callback runs before the reset because column pointers become invalid once the statement
    // is reset. The key is unique, so one step is enough.
    if (sqlite3_step(statement) == SQLITE_ROW) read(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

PreferenceStore::PreferenceStore() : impl_(std::make_unique<Impl>(StoreOpener::memory())) {}

PreferenceStore::PreferenceStore(const std::filesystem::path& file)
    : impl_(std::make_unique<Impl>(StoreOpener::open(file))) {
  // The requested path is kept whatever mode the opener settled on, so file() names it even when
  // writes stay in memory. The default constructor leaves it empty.
  impl_->file = file;
}

PreferenceStore::~PreferenceStore() = default;

std::optional<std::string> PreferenceStore::getString(std::string_view key) const {
  std::optional<std::string> found;
  impl_->lookup(key, [&](sqlite3_stmt* row) {
    // The type is checked before the text is fetched, since sqlite3_column_text would turn an
    // integer into its digits and hide the mismatch.
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return;
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    // The byte count is asked for after the text, so it describes that same UTF-8 form, and a
    // value with embedded NUL characters comes back whole.
    found.emplace(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
  });
  return found;
}

std::optional<std::int64_t> PreferenceStore::getInt(std::string_view key) const {
  std::optional<std::int64_t> found;
  impl_->lookup(key, [&](sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) found = sqlite3_column_int64(row, 0);
  });
  return found;
}

bool PreferenceStore::hasKey(std::string_view key) const {
  bool found = false;
  // A row of either kind counts, so this can be true where getString or getInt finds nothing.
  impl_->lookup(key, [&](sqlite3_stmt*) { found = true; });
  return found;
}

std::optional<std::string> PreferenceStore::getOwnValue(std::string_view key) const {
  std::optional<std::string> found;
  Impl::lookupIn(impl_->getOwn.get(), key, [&](sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return;
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    found.emplace(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
  });
  return found;
}

bool PreferenceStore::setOwnValue(std::string_view key, std::string_view value) {
  // transaction checks only the put statement, so the one used here needs its own test.
  if (!impl_->putOwn) return false;
  return impl_->transaction("the platform's \"" + std::string(key) + "\"", [&] {
    Impl::bindText(impl_->putOwn.get(), 1, key);
    Impl::bindText(impl_->putOwn.get(), 2, value);
    return Impl::run(impl_->putOwn.get());
  });
}

bool PreferenceStore::setString(std::string_view key, std::string_view value) { return setStrings({{key, value}}); }

bool PreferenceStore::setInt(std::string_view key, std::int64_t value) { return setInts({{key, value}}); }

namespace {
// How a write names itself in the log: its first key, quoted.
template <class Entries>
std::string describeWrite(const Entries& entries) {
  if (entries.size() == 0) return "nothing";
  std::string_view key = entries.begin()->first;
  std::string out;
  out.reserve(key.size() + 2);
  out += '"';
  out.append(key);
  out += '"';
  return out;
}
}  // namespace

bool PreferenceStore::setStrings(std::initializer_list<StringEntry> entries) {
  std::string what = describeWrite(entries);
  // The first entry that fails ends the loop and rolls back those before it: if the second of
  // three fails, none is stored. When a key appears twice, the later value wins. An empty list
  // commits nothing and counts as success.
  return impl_->transaction(what, [&] {
    for (const auto& [key, value] : entries)
      if (!impl_->putText(key, value)) return false;
    return true;
  });
}

bool PreferenceStore::setInts(std::initializer_list<IntEntry> entries) {
  std::string what = describeWrite(entries);
  return impl_->transaction(what, [&] {
    for (const auto& [key, value] : entries)
      if (!impl_->putInt(key, value)) return false;
    return true;
  });
}

bool PreferenceStore::deleteKey(std::string_view key) { return deleteKeys({key}); }

// Removing a key that is not there still succeeds, because a DELETE that matches no row finishes
// normally.
bool PreferenceStore::deleteKeys(std::initializer_list<std::string_view> keys) {
  std::string what = keys.size() ? "the removal of \"" + std::string(*keys.begin()) + "\"" : "nothing";
  return impl_->transaction(what, [&] {
    for (std::string_view key : keys)
      if (!impl_->erase(key)) return false;
    return true;
  });
}

bool PreferenceStore::deleteAll() {
  return impl_->transaction("the removal of every entry", [&] { return Impl::run(impl_->removeAll.get()); });
}

// A passive checkpoint copies what it can without waiting for other readers or writers, so part of
// the log may remain. The destructor uses the stronger truncating form.
void PreferenceStore::flush() {
  if (impl_->db && impl_->mode == Mode::durable)
    sqlite3_wal_checkpoint_v2(impl_->db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

PreferenceStore::Mode PreferenceStore::mode() const { return impl_->mode; }

const std::filesystem::path& PreferenceStore::file() const { return impl_->file; }

}  // namespace engine::platform
