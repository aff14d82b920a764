/*
 * Locates the level data by handing one fixed search description to the shared folder finder. Both
 * Find overloads pass the same description, so they differ only in whether the setting and the
 * executable folder are given by the caller.
 */
#include "game/content/track/TrackDataFolder.h"

#include "engine/core/ShippedDataFolder.h"

namespace fs = std::filesystem;

namespace {

engine::ShippedDataFolder::Search TrackSearch() {
  return {"Track data", "trackData", "track.json", "track", TrackDataFolder::SourceFolder(), "the track will be empty"};
}

}  // namespace

fs::path TrackDataFolder::SourceFolder() { return fs::path(__FILE__).parent_path(); }

fs::path TrackDataFolder::ExecutableFolder() { return engine::ShippedDataFolder::ExecutableFolder(); }

fs::path TrackDataFolder::Find() { return engine::ShippedDataFolder::Find(TrackSearch()); }

fs::path TrackDataFolder::Find(const std::string& setting, const fs::path& bin) {
  return engine::ShippedDataFolder::Find(TrackSearch(), setting, bin);
}
