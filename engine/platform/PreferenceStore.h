#pragma once
// The game's only persistent data: strings and integers by key, in one SQLite
// database. Every write, delete or batch is its own committed transaction, so
// a crash or a kill leaves either the old or the new state, never a mix.
//
// Opening never fails: a damaged file is moved aside and a fresh store
// started; a read-only data folder (or a store locked by another process)
// plays from a copy in memory, with a warning, and leaves the file untouched.
//
// Main thread only. A key holds either a string or an integer; reading it as
// the other kind finds nothing.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine::platform {

class PreferenceStore {
 public:
  enum class Mode {
    durable,   // every write reaches the file
    readOnly,  // started from the file's contents; writes are kept in memory only
    memory,    // nothing on disk
  };

  using StringEntry = std::pair<std::string_view, std::string_view>;
  using IntEntry = std::pair<std::string_view, std::int64_t>;

  // A store that lives only in memory (tests, tools, last resort).
  PreferenceStore();
  // The store kept in `file`; its folder is created when missing.
  explicit PreferenceStore(const std::filesystem::path& file);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  std::optional<std::string> getString(std::string_view key) const;
  std::optional<std::int64_t> getInt(std::string_view key) const;
  bool hasKey(std::string_view key) const;

  // Each call is one transaction. They return false when nothing was stored
  // (the reason is logged); the previous state is then kept whole.
  bool setString(std::string_view key, std::string_view value);
  bool setInt(std::string_view key, std::int64_t value);
  bool setStrings(std::initializer_list<StringEntry> entries);
  bool setInts(std::initializer_list<IntEntry> entries);
  bool deleteKey(std::string_view key);
  bool deleteKeys(std::initializer_list<std::string_view> keys);
  bool deleteAll();

  // The platform layer's own values (the device identifier the store was
  // written with), in a table of their own: no game key can clash with them,
  // and deleteAll leaves them alone.
  std::optional<std::string> getOwnValue(std::string_view key) const;
  bool setOwnValue(std::string_view key, std::string_view value);

  // Commits are already durable; this also folds the write-ahead log into
  // the main file so that outside tools see one plain database.
  void flush();

  Mode mode() const;
  const std::filesystem::path& file() const;

  // File name of the store inside the data folder.
  static constexpr const char* fileName = "preferences.db";

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::platform
