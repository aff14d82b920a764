#pragma once
// The language files of a folder read into the table's columns, one per
// language in index order. English is the source every other language falls
// back to, so a copy of en.json is built into the game: a missing or broken
// en.json, or one that lacks a text, leaves the built-in English in its place.
#include <filesystem>
#include <vector>

#include "game/localisation/LanguageColumn.h"

class LanguageFiles {
 public:
  // Eleven columns; a language whose file is missing or broken has an empty one.
  static std::vector<LanguageColumn> ReadFolder(const std::filesystem::path& folder);
  // en.json as the game was built with it.
  static const LanguageColumn& BuiltInEnglish();

 private:
  static LanguageColumn ReadEnglish(const std::filesystem::path& folder);
};
