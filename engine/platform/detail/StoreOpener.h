#pragma once
// How the preference store gets a usable database whatever state the disk is
// in: damaged files are moved aside (never deleted), unwritable ones are read
// into memory, and when nothing else works the game plays from an empty
// store in memory. Each of those cases leaves one log line.
#include <filesystem>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/detail/SqliteHandle.h"

namespace engine::platform::detail {

class StoreOpener {
 public:
  struct Result {
    SqlitePtr db;
    PreferenceStore::Mode mode = PreferenceStore::Mode::memory;
  };

  static Result open(const std::filesystem::path& file);
  static Result memory();

 private:
  enum class Outcome { ok, damaged, unusable };
  struct Attempt {
    SqlitePtr db;
    Outcome outcome = Outcome::unusable;
    std::string why;
  };

  static Attempt openWritable(const std::filesystem::path& file);
  static Attempt prepare(SqlitePtr db);
  static Result readOnlyCopy(const std::filesystem::path& file);
  static bool moveAside(const std::filesystem::path& file, std::filesystem::path& aside);
  static bool folderWritable(const std::filesystem::path& folder);
};

}  // namespace engine::platform::detail
