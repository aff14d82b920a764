#pragma once
// One language's file: a flat JSON object of key and text in UTF-8, the form
// translators' tools open ("menuPlay": "PLAY"; a card list's items as
// "heroInfoHero.0", "heroInfoHero.1", ...). The file is named by the
// language's tag: en.json, ru.json, ..., zh-Hans.json, vi.json.
//
// What a file gets wrong costs only that entry: an unknown key, a text the
// game fixes itself, a value that is not a text or a key given twice is
// logged and skipped (the later of two is kept). A file that is missing or
// not such an object is logged and reads as nothing, so its language shows
// the English texts.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/localisation/LanguageColumn.h"

class LanguageFile {
 public:
  // `name` is what the log calls the file.
  static std::optional<LanguageColumn> Parse(std::string_view json, const std::string& name);
  static std::optional<LanguageColumn> Read(const std::filesystem::path& file);

  // "fr.json" for language 2; an index outside 0..10 gives English's.
  static std::string FileName(int indexLanguage);
};
