#pragma once
// Where the language files live: the `languageData` setting when it names a
// folder holding en.json (TRAMBLE_LANGUAGE_DATA sets it from the environment);
// else <bin>/../share/tramble/languages or a languages/ folder next to the
// binary, as an installed game keeps them; else data/ in the source tree.
#include <filesystem>
#include <string>

class LanguageDataFolder {
 public:
  static std::filesystem::path Find();
  // The same search from a given setting value and executable folder (tests).
  static std::filesystem::path Find(const std::string& setting, const std::filesystem::path& executableFolder);
  // The folder in the source tree (tests read the files from there).
  static std::filesystem::path SourceFolder();
};
