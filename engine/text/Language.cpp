/*
 * Maps a language table index to the enum, and the enum to its shaping tag and writing direction,
 * with English standing in for values out of range.
 */
#include "engine/text/Language.h"

#include "engine/text/detail/TextLog.h"

#include <string>

namespace engine {

Language languageFromIndex(int index) {
  if (index < 0 || index >= languageCount) {
    textLog("unknown language index " + std::to_string(index) + ", using English");
    return Language::English;
  }
  return static_cast<Language>(index);
}

const char* languageTag(Language language) {
  // Indexed by the enum's value, so the order must follow Language.
  static constexpr const char* tags[languageCount] = {
      "en", "ru", "fr", "de", "es", "pt", "ar", "ja", "ko", "zh-Hans", "vi",
  };
  const int index = static_cast<int>(language);
  return index >= 0 && index < languageCount ? tags[index] : "en";
}

bool isRightToLeft(Language language) { return language == Language::Arabic; }

}  // namespace engine
