/*
 * Puts the caption for the current language into a text widget. Enabling the component first swaps
 * short Chinese captions for their longer forms and then calls `ChangLanguage`, which picks one of
 * the two strings, makes its line breaks real and writes it to the widget. The stored strings keep
 * their break marks, so the language can be switched again and again from the same source.
 */
#include "game/localisation/LanguageTextComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// Works on its own copy, as the parameter is taken by value. Every star turns into a break, so a
// caption cannot show a literal one: `Win*now` comes out as two lines.
std::string LanguageTextComponent::WithLineBreaks(std::string text) {
  // The search looks for a backslash followed by the letter n. After a replacement it goes on from
  // the same position, which now holds a real line break and so cannot match again.
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  for (char& c : text)
    if (c == '*') c = '\n';
  return text;
}

void LanguageTextComponent::enabled() {
  // Entry i of `TextArr` is replaced by entry i of `TextArr2`, so the two arrays must stay in
  // step. Only a caption equal to the whole entry is changed. No default replacement is itself an
  // entry of `TextArr`, so running this a second time alters nothing; a new pair should keep that
  // property.
  for (size_t i = 0; i < TextArr.size(); ++i)
    if (ChineseText == TextArr[i]) ChineseText = TextArr2[i];
  ChangLanguage(LanguageManager::mLanguage);
}

// Any language other than Chinese gets the English text.
void LanguageTextComponent::ChangLanguage(Language language) {
  // A widget assigned beforehand is kept; the lookup on the own object happens only while the
  // reference is empty, and its result is remembered for later calls.
  if (!mText) mText = gameObject().getComponent<engine::Text>();
  if (!mText) return;
  mText->text = WithLineBreaks(language == Language::Chinese ? ChineseText : EnglishText);
}
