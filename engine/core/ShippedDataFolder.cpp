/*
 * Picks a data folder by testing candidates for a marker file: the setting's folder, the installed
 * places, then the source tree. The first hit wins, and its path is tidied before it is returned.
 */
#include "engine/core/ShippedDataFolder.h"

#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

bool HasData(const fs::path& folder, std::string_view marker) {
  std::error_code ec;
  // An empty folder would make the marker relative to the working directory. With an error code, a
  // failed lookup counts as no data instead of throwing.
  return !folder.empty() && fs::is_regular_file(folder / marker, ec);
}

fs::path Tidy(const fs::path& folder) {
  std::error_code ec;
  fs::path tidy = fs::weakly_canonical(folder, ec);
  return ec ? folder.lexically_normal() : tidy;
}

}  // namespace

fs::path ShippedDataFolder::ExecutableFolder() {
  std::error_code ec;
  // Linux links this path to the running binary. On failure the result is empty, and Find() leaves
  // out both places beside the executable.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

fs::path ShippedDataFolder::Find(const Search& search) {
  const std::string name(search.setting);
  const std::string setting = Settings::isDefined(name) ? Settings::getString(name) : "";
  const fs::path folder = Find(search, setting, ExecutableFolder());
  log(search.what, ": ", folder.string());
  return folder;
}

fs::path ShippedDataFolder::Find(const Search& search, const std::string& setting, const fs::path& bin) {
  if (!setting.empty()) {
    if (HasData(setting, search.marker)) return Tidy(setting);
    log(search.what, ": ", search.setting, "=", setting, " holds no ", search.marker, "; using the game's own");
  }
  std::vector<fs::path> candidates;
  if (!bin.empty()) candidates = {bin / ".." / "share" / "tramble" / search.installed, bin / search.installed};
  candidates.push_back(search.source);
  for (const fs::path& candidate : candidates)
    if (HasData(candidate, search.marker)) return Tidy(candidate);
  log(search.what, ": no folder with ", search.marker, " found; ", search.whenNone);
  // Returned although it holds no marker, so callers must cope with missing data.
  return search.source;
}

}  // namespace engine
