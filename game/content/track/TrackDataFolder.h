#pragma once
// Where the level data lives: the `trackData` setting when it names a folder
// holding track.json (TRAMBLE_TRACK_DATA sets it from the environment); else
// beside the executable, which is where an installed game keeps it
// (<bin>/../share/tramble/track, or a track/ folder next to the binary);
// else the source tree this file was built from, which a build tree runs with.
#include <filesystem>
#include <string>

class TrackDataFolder {
 public:
  static std::filesystem::path Find();
  // The same search from a given setting value and executable folder (tests).
  static std::filesystem::path Find(const std::string& setting, const std::filesystem::path& executableFolder);
  // The folder in the source tree (tests read the data from there).
  static std::filesystem::path SourceFolder();
  static std::filesystem::path ExecutableFolder();
};
