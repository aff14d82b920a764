#pragma once
// A folder of the game's own read-only data (level data, language files),
// found the way both an installed copy and a build tree need it: the folder a
// setting names when it holds the data; else beside the executable
// (<bin>/../share/tramble/<name>, or <name>/ next to the binary); else the
// source tree the data comes from, which a build tree runs with.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class ShippedDataFolder {
 public:
  struct Search {
    std::string_view what;         // the log's name for it: "Track data"
    std::string_view setting;      // the setting that may name a folder: "trackData"
    std::string_view marker;       // a file every such folder holds: "track.json"
    std::string_view installed;    // the folder's name under share/tramble/ and beside the binary
    std::filesystem::path source;  // the folder in the source tree
    std::string_view whenNone;     // what the log says happens when nothing is found
  };

  // From the setting (when defined) and this executable's folder; logs the folder taken.
  static std::filesystem::path Find(const Search& search);
  // The same from a given setting value and executable folder (tests).
  static std::filesystem::path Find(const Search& search, const std::string& setting,
                                    const std::filesystem::path& executableFolder);
  static std::filesystem::path ExecutableFolder();
};

}  // namespace engine
