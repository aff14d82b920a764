/*
 * Describes the language folder to the engine's shared data-folder search. Both Find overloads
 * pass the same description, so they differ just in where the setting and the binary's folder come
 * from.
 */
#include "game/localisation/LanguageDataFolder.h"

#include "engine/core/ShippedDataFolder.h"

namespace fs = std::filesystem;

namespace {

engine::ShippedDataFolder::Search LanguageSearch() {
  return {"Language data",
          "languageData",
          "en.json",
          "languages",
          LanguageDataFolder::SourceFolder(),
          "every text is the English built into the game"};
}

}  // namespace

// __FILE__ is fixed at compile time, so this names the tree the game was built from.
fs::path LanguageDataFolder::SourceFolder() { return fs::path(__FILE__).parent_path() / "data"; }

fs::path LanguageDataFolder::Find() { return engine::ShippedDataFolder::Find(LanguageSearch()); }

fs::path LanguageDataFolder::Find(const std::string& setting, const fs::path& bin) {
  return engine::ShippedDataFolder::Find(LanguageSearch(), setting, bin);
}
