#pragma once
// Reads the level data from its folder: track.json and the theme files it
// lists. Bad data never stops the game: every fault gets a log line naming
// the file and the place, and a sane default takes its place (a broken
// theme file drops that theme; no usable theme at all gives a plain road).
#include <filesystem>
#include <string>

#include "game/content/track/TrackData.h"

class TrackDataReader {
 public:
  static TrackData ReadFolder(const std::filesystem::path& folder);
  // The same from texts, for tools and tests: the track file and each theme
  // file by the name track.json lists it under.
  static TrackData ReadTexts(const std::string& trackJson, const std::map<std::string, std::string>& themeJsonByName);
  // A road with nothing on it, for when no level data can be read.
  static ThemeData PlainTheme();
};
