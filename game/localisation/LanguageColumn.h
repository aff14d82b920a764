#pragma once
// The texts of one language as a translator writes them. Each language lives
// in its own file under languages/, as a list of entries that name their key,
// so a translator edits one file and never touches the code. Keys whose text
// the game fixes for every language (see LanguageTable::IsFixed) are left out.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/localisation/TextKey.h"

class LanguageColumn {
 public:
  struct Entry {
    Entry(TextKey key, std::string text);
    // For the keys with one text per item (hero, hoverboard, bonus prize).
    Entry(TextKey key, std::initializer_list<std::string> items);

    TextKey key;
    std::vector<std::string> texts;
  };

  LanguageColumn(std::initializer_list<Entry> entries);
  // A column read from elsewhere than the built-in files (tools, the fuzzer).
  explicit LanguageColumn(std::vector<Entry> entries);

  const std::vector<Entry>& Entries() const& { return entries; }
  // A column made for one loop (`for (auto& e : ForLanguage(i).Entries())`)
  // hands its entries over instead of leaving the loop a dangling reference.
  std::vector<Entry> Entries() && { return std::move(entries); }

  // The column of a language index; an index outside 0..10 gives English.
  static LanguageColumn ForLanguage(int indexLanguage);

  static LanguageColumn English();
  static LanguageColumn Russian();
  static LanguageColumn French();
  static LanguageColumn German();
  static LanguageColumn Spanish();
  static LanguageColumn Portuguese();
  static LanguageColumn Arabic();
  static LanguageColumn Japanese();
  static LanguageColumn Korean();
  static LanguageColumn Chinese();
  static LanguageColumn Vietnamese();

 private:
  std::vector<Entry> entries;
};
