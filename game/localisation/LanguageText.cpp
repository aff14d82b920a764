/*
 * Reads one table entry by language index; `operator[]` goes through `All()`, and both hand out
 * references into the table, not copies.
 */
#include "game/localisation/LanguageText.h"

#include "game/localisation/AllLanguages.h"

// `Items` yields a list for the key and this takes its first element, so the list must hold at
// least one; for a key with several items the others are not reached from here.
const LanguageText::Texts& LanguageText::All() const { return AllLanguages::Items(key).front(); }

const std::string& LanguageText::operator[](int indexLanguage) const {
  const Texts& texts = All();
  // Index 10 is the last valid one; -1 and 11 both end up at entry 0.
  if (indexLanguage < 0 || indexLanguage >= languageCount) return texts[0];
  return texts[indexLanguage];
}
