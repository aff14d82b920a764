#pragma once
// The texts of one language as its file under data/ gives them (see
// LanguageFile): entries that name their key, with one text per item for the
// card lists. Keys whose text the game fixes for every language (see
// LanguageTable::IsFixed) are not among them.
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
    Entry(TextKey key, std::vector<std::string> items);

    TextKey key;
    std::vector<std::string> texts;
  };

  LanguageColumn() = default;
  LanguageColumn(std::initializer_list<Entry> entries);
  explicit LanguageColumn(std::vector<Entry> entries);

  const std::vector<Entry>& Entries() const& { return entries; }
  // A column made for one loop (`for (auto& e : Read(...).Entries())`)
  // hands its entries over instead of leaving the loop a dangling reference.
  std::vector<Entry> Entries() && { return std::move(entries); }

  // The entry of a key, or null when the column has none.
  const Entry* Find(TextKey key) const;
  void Add(Entry entry) { entries.push_back(std::move(entry)); }

 private:
  std::vector<Entry> entries;
};
