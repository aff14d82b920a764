#include "game/localisation/LanguageColumn.h"

#include <array>
#include <utility>

LanguageColumn::Entry::Entry(TextKey key, std::string text) : key(key), texts{std::move(text)} {}

LanguageColumn::Entry::Entry(TextKey key, std::initializer_list<std::string> items)
    : key(key), texts(items) {}

LanguageColumn::LanguageColumn(std::initializer_list<Entry> entries) : entries(entries) {}

LanguageColumn::LanguageColumn(std::vector<Entry> entries) : entries(std::move(entries)) {}

LanguageColumn LanguageColumn::ForLanguage(int indexLanguage) {
  // In language index order: the position here is the index in every text list.
  static constexpr std::array<LanguageColumn (*)(), 11> columns{
      English, Russian, French, German, Spanish, Portuguese, Arabic, Japanese, Korean, Chinese, Vietnamese,
  };
  if (indexLanguage < 0 || indexLanguage >= static_cast<int>(columns.size())) return English();
  return columns[indexLanguage]();
}
