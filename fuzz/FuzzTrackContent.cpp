// The level data a designer edits: track.json, then each theme file after a
// line "--- themes/NAME.json" (the name track.json lists it under). Whatever
// the files hold, reading them must give a playable track.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/Log.h"
#include "fuzz/FuzzInput.h"
#include "game/content/track/TrackDataReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::SplitParts(data, size);
  std::map<std::string, std::string> themes;
  for (std::size_t i = 1; i < parts.size(); ++i) themes[parts[i].name] = parts[i].text;
  const TrackData track = TrackDataReader::ReadTexts(parts[0].text, themes);
  // The reader's promise: never an empty track.
  if (track.themes.empty()) std::abort();
  for (const auto& theme : track.themes) {
    if (theme.segments.empty() || theme.sequence.empty()) std::abort();
    for (const auto& code : theme.sequence)  // the stream finds every code it walks
      if (std::none_of(theme.segments.begin(), theme.segments.end(), [&](const auto& s) { return s.code == code; }))
        std::abort();
  }
  return 0;
}
