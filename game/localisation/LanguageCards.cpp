/*
 * Looks the card list up in the language table by key on each call, so the object holds no texts
 * itself.
 */
#include "game/localisation/LanguageCards.h"

#include "game/localisation/AllLanguages.h"

const LanguageText::Texts& LanguageCards::operator[](int item) const {
  // Static because the caller receives a reference, which has to outlive this call.
  static const LanguageText::Texts none{};
  const std::vector<LanguageText::Texts>& items = AllLanguages::Items(key);
  if (item < 0 || item >= static_cast<int>(items.size())) return none;
  return items[item];
}

int LanguageCards::size() const { return static_cast<int>(AllLanguages::Items(key).size()); }

std::vector<LanguageText::Texts>::const_iterator LanguageCards::begin() const {
  return AllLanguages::Items(key).begin();
}

std::vector<LanguageText::Texts>::const_iterator LanguageCards::end() const { return AllLanguages::Items(key).end(); }
