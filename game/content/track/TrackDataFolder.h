#pragma once
// Where the level data lives: TRAMBLE_TRACK_DATA when set; else beside the
// executable (an installed game: <bin>/../share/tramble/track, or a track/
// folder next to it); else the source tree this file was built from, which
// is what a build tree runs with.
#include <filesystem>

class TrackDataFolder {
 public:
  static std::filesystem::path Find();
  // The folder in the source tree (tests read the data from there).
  static std::filesystem::path SourceFolder();
};
