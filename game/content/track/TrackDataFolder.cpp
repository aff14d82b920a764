#include "game/content/track/TrackDataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

bool HasData(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(folder / "track.json", ec);
}

fs::path ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

}  // namespace

fs::path TrackDataFolder::SourceFolder() { return fs::path(__FILE__).parent_path(); }

fs::path TrackDataFolder::Find() {
  if (const char* env = std::getenv("TRAMBLE_TRACK_DATA"); env && *env) {
    if (HasData(env)) return env;
    engine::log("Track data: TRAMBLE_TRACK_DATA=", env, " holds no track.json; looking elsewhere");
  }
  const fs::path bin = ExecutableFolder();
  for (const fs::path& candidate : {bin / ".." / "share" / "tramble" / "track", bin / "track", SourceFolder()})
    if (!candidate.empty() && HasData(candidate)) return candidate;
  engine::log("Track data: no folder with track.json found");
  return SourceFolder();
}
