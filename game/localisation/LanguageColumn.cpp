/*
 * Holds one language's texts as a plain vector of entries, kept in the order they were given.
 */
#include "game/localisation/LanguageColumn.h"

#include <utility>

LanguageColumn::Entry::Entry(TextKey key, std::string text) : key(key), texts{std::move(text)} {}

LanguageColumn::Entry::Entry(TextKey key, std::initializer_list<std::string> items) : key(key), texts(items) {}

LanguageColumn::Entry::Entry(TextKey key, std::vector<std::string> items) : key(key), texts(std::move(items)) {}

LanguageColumn::LanguageColumn(std::initializer_list<Entry> entries) : entries(entries) {}

LanguageColumn::LanguageColumn(std::vector<Entry> entries) : entries(std::move(entries)) {}

// Scans from the front, so the first entry with the key wins. The pointer aims into the vector,
// and a later Add can invalidate it.
const LanguageColumn::Entry* LanguageColumn::Find(TextKey key) const {
  for (const Entry& entry : entries)
    if (entry.key == key) return &entry;
  return nullptr;
}
