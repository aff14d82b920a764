/*
 * Turns the JSON text of one language into a LanguageColumn. Read loads the bytes and hands them
 * to Parse, which resolves each member name to a key and an item, gathers the texts in one list
 * per key and then builds the column from those lists. A failure of the whole text comes back as
 * nullopt, while a bad member is logged and passed over.
 */
#include "game/localisation/LanguageFile.h"

#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/text/Language.h"
#include "game/localisation/LanguageTable.h"

namespace {

struct Place {
  TextKey key;
  int item;
};

// "menuPlay" is item 0 of its key; "heroInfoHero.3" item 3 of a card list.
std::optional<Place> PlaceOf(std::string_view name) {
  // Built from textKeyNames on the first call and kept, so later lookups cost one map search.
  static const std::map<std::string_view, TextKey> keys = [] {
    std::map<std::string_view, TextKey> map;
    for (int key = 0; key < textKeyCount; ++key) map.emplace(textKeyNames[key], static_cast<TextKey>(key));
    return map;
  }();
  std::string_view base = name;
  int item = -1;
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
    base = name.substr(0, dot);
    const std::string_view digits = name.substr(dot + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), item);
    // The number has to reach the end of the name: for "heroInfoHero.3x" parsing stops at the x,
    // end falls short and the name is refused.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  }
  const auto found = keys.find(base);
  if (found == keys.end()) return std::nullopt;
  const int items = LanguageTable::ItemCount(found->second);
  // A card list names every item; a plain text has no item number.
  if ((items == 1) != (item < 0)) return std::nullopt;
  // Items count from 0, so with seven heroes "heroInfoHero.6" is the last one accepted and
  // "heroInfoHero.7" is refused.
  if (item >= items) return std::nullopt;
  return Place{found->second, item < 0 ? 0 : item};
}

std::optional<nlohmann::json> ParseObject(std::string_view json, const std::string& name) {
  std::set<std::string> seen;
  // The finished object holds one value per key, so a repeat can be noticed only during parsing.
  // Depth 1 limits the check to keys of the outermost object.
  const auto noteTwice = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    if (event == nlohmann::json::parse_event_t::key && depth == 1 && parsed.is_string() &&
        !seen.insert(parsed.get<std::string>()).second) {
      engine::log("Language data: ", name, " gives \"", parsed.get<std::string>(), "\" twice; the later text is kept");
    }
    // True tells the parser to keep what it read; the callback only watches.
    return true;
  };
  // The last argument turns exceptions off, so a syntax error gives a discarded value, which the
  // next test catches.
  nlohmann::json parsed = nlohmann::json::parse(json.begin(), json.end(), noteTwice, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    engine::log("Language data: ", name, " is not a JSON object of key and text; its language shows English");
    return std::nullopt;
  }
  return parsed;
}

}  // namespace

std::optional<LanguageColumn> LanguageFile::Parse(std::string_view json, const std::string& name) {
  std::optional<nlohmann::json> object = ParseObject(json, name);
  if (!object) return std::nullopt;
  std::array<std::vector<std::string>, textKeyCount> texts;
  for (const auto& [member, value] : object->items()) {
    const std::optional<Place> place = PlaceOf(member);
    if (!place) {
      engine::log("Language data: ", name, " has an unknown key \"", member, "\"; skipped");
      continue;
    }
    if (LanguageTable::IsFixed(place->key)) {
      engine::log("Language data: ", name, ": \"", member,
                  "\" is the same in every language, set by the game; skipped");
      continue;
    }
    if (!value.is_string()) {
      engine::log("Language data: ", name, ": \"", member, "\" is not a text; skipped");
      continue;
    }
    std::vector<std::string>& items = texts[static_cast<int>(place->key)];
    // Sizes the list at the key's first text and changes nothing after that, so items may come in
    // any order. If a file gives only "heroInfoHero.3", the list has seven texts, six of them
    // empty.
    items.resize(LanguageTable::ItemCount(place->key));
    items[place->item] = value.get<std::string>();
  }
  LanguageColumn column;
  // Walking the keys in TextKey order gives the column at most one entry per key, whatever the
  // order in the file.
  for (int key = 0; key < textKeyCount; ++key)
    if (!texts[key].empty()) column.Add({static_cast<TextKey>(key), std::move(texts[key])});
  return column;
}

std::optional<LanguageColumn> LanguageFile::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::log("Language data: ", file.string(), " cannot be read; its language shows English");
    return std::nullopt;
  }
  const std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Parse(json, file.filename().string());
}

std::string LanguageFile::FileName(int indexLanguage) {
  const bool known = indexLanguage >= 0 && indexLanguage < engine::languageCount;
  return std::string(
             engine::languageTag(known ? engine::languageFromIndex(indexLanguage) : engine::Language::English)) +
         ".json";
}
