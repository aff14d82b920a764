#pragma once
// Where the game keeps its data: the "dataDir" setting when given (also
// TRAMBLE_DATA_DIR or --data-dir), else $XDG_DATA_HOME/tramble, else
// ~/.local/share/tramble.
#include <filesystem>
#include <string_view>

namespace engine::platform {

class DataFolder {
 public:
  // Pure form, for tests: null or empty arguments count as unset.
  static std::filesystem::path resolve(std::string_view configured, const char* xdgDataHome, const char* home);
  // From the "dataDir" setting and the environment.
  static std::filesystem::path current();
};

}  // namespace engine::platform
