/*
 * Gathers the columns of all languages from one folder. ReadFolder takes the first from
 * ReadEnglish, which merges the file with the built-in copy, and reads the rest directly, leaving
 * their gaps open.
 */
#include "game/localisation/LanguageFiles.h"

#include "engine/core/Log.h"
#include "game/localisation/BuiltInEnglish.h"
#include "game/localisation/LanguageFile.h"
#include "game/localisation/LanguageText.h"

namespace {

// Fills what the file lacks from the built-in copy, one log line per key.
void CompleteFrom(LanguageColumn& column, const LanguageColumn& builtIn) {
  // Rebuilds the column along the built-in entries, so it ends up with exactly their keys in their
  // order; a key that only the file has is dropped.
  LanguageColumn completed;
  for (const LanguageColumn::Entry& source : builtIn.Entries()) {
    const LanguageColumn::Entry* given = column.Find(source.key);
    LanguageColumn::Entry entry = given ? *given : source;
    bool filled = !given;
    // An empty text counts as lacking, so a card list can mix both sources item by item.
    for (std::size_t item = 0; item < entry.texts.size() && item < source.texts.size(); ++item) {
      if (!entry.texts[item].empty()) continue;
      entry.texts[item] = source.texts[item];
      filled = true;
    }
    if (filled) {
      engine::log("Language data: en.json lacks \"", textKeyNames[static_cast<int>(source.key)],
                  "\"; showing the English built into the game");
    }
    completed.Add(std::move(entry));
  }
  column = std::move(completed);
}

}  // namespace

const LanguageColumn& LanguageFiles::BuiltInEnglish() {
  static const LanguageColumn english =
      LanguageFile::Parse(BuiltInEnglishJson(), "the built-in en.json").value_or(LanguageColumn{});
  return english;
}

LanguageColumn LanguageFiles::ReadEnglish(const std::filesystem::path& folder) {
  std::optional<LanguageColumn> english = LanguageFile::Read(folder / LanguageFile::FileName(0));
  if (!english) return BuiltInEnglish();
  CompleteFrom(*english, BuiltInEnglish());
  // The column sits inside a local optional, so without the move this return would copy it.
  return std::move(*english);
}

std::vector<LanguageColumn> LanguageFiles::ReadFolder(const std::filesystem::path& folder) {
  std::vector<LanguageColumn> columns;
  columns.push_back(ReadEnglish(folder));
  for (int language = 1; language < LanguageText::languageCount; ++language) {
    // A failed read still adds an empty column, because a column's position is its language index.
    columns.push_back(LanguageFile::Read(folder / LanguageFile::FileName(language)).value_or(LanguageColumn{}));
  }
  return columns;
}
