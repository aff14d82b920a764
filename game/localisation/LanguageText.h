#pragma once
// One key of the language table seen as its eleven texts, one per language
// index: `AllLanguages::menuPlay[Modules::indexLanguage]`. A small handle;
// the texts themselves live in the table, built at first use.
#include <array>
#include <string>

#include "game/localisation/TextKey.h"

class LanguageText {
 public:
  static constexpr int languageCount = 11;
  using Texts = std::array<std::string, languageCount>;

  constexpr explicit LanguageText(TextKey key) : key(key) {}

  // An index outside 0..10 reads as English rather than past the list: the
  // language choice keeps the index in range, but a stray value must not crash
  // a screen.
  const std::string& operator[](int indexLanguage) const;

  const Texts& All() const;
  Texts::const_iterator begin() const { return All().begin(); }
  Texts::const_iterator end() const { return All().end(); }
  static constexpr int size() { return languageCount; }

  constexpr TextKey Key() const { return key; }

 private:
  TextKey key;
};
