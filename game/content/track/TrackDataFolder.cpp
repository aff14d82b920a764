#include "game/content/track/TrackDataFolder.h"

#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace fs = std::filesystem;

namespace {

bool HasData(const fs::path& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_regular_file(folder / "track.json", ec);
}

fs::path Tidy(const fs::path& folder) {
  std::error_code ec;
  fs::path tidy = fs::weakly_canonical(folder, ec);
  return ec ? folder.lexically_normal() : tidy;
}

}  // namespace

fs::path TrackDataFolder::SourceFolder() { return fs::path(__FILE__).parent_path(); }

fs::path TrackDataFolder::ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

fs::path TrackDataFolder::Find() {
  const std::string setting = engine::Settings::isDefined("trackData") ? engine::Settings::getString("trackData") : "";
  const fs::path folder = Find(setting, ExecutableFolder());
  engine::log("Track data: ", folder.string());
  return folder;
}

fs::path TrackDataFolder::Find(const std::string& setting, const fs::path& bin) {
  if (!setting.empty()) {
    if (HasData(setting)) return Tidy(setting);
    engine::log("Track data: trackData=", setting, " holds no track.json; using the game's own");
  }
  std::vector<fs::path> candidates;
  if (!bin.empty()) candidates = {bin / ".." / "share" / "tramble" / "track", bin / "track"};
  candidates.push_back(SourceFolder());
  for (const fs::path& candidate : candidates)
    if (HasData(candidate)) return Tidy(candidate);
  engine::log("Track data: no folder with track.json found; the track will be empty");
  return SourceFolder();
}
