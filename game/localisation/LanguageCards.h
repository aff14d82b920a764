#pragma once
// A key of the language table that holds one eleven-language text per item
// (hero, hoverboard or bonus prize): `AllLanguages::heroInfoHero[hero][Modules::indexLanguage]`.
#include <vector>

#include "game/localisation/LanguageText.h"
#include "game/localisation/TextKey.h"

class LanguageCards {
 public:
  constexpr explicit LanguageCards(TextKey key) : key(key) {}

  // An item past the list reads as eleven empty texts: a template with a wrong
  // index shows a blank card instead of crashing the page.
  const LanguageText::Texts& operator[](int item) const;

  int size() const;
  std::vector<LanguageText::Texts>::const_iterator begin() const;
  std::vector<LanguageText::Texts>::const_iterator end() const;

  constexpr TextKey Key() const { return key; }

 private:
  TextKey key;
};
