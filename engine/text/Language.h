#pragma once

namespace engine {

// The interface languages, numbered as the game's language table numbers them.
enum class Language {
  English = 0,
  Russian = 1,
  French = 2,
  German = 3,
  Spanish = 4,
  Portuguese = 5,
  Arabic = 6,
  Japanese = 7,
  Korean = 8,
  SimplifiedChinese = 9,
  Vietnamese = 10,
};

inline constexpr int languageCount = 11;

// An out-of-range index logs and reads as English.
Language languageFromIndex(int index);

// BCP 47 tag handed to the shaper, which picks locale-specific forms with it.
const char* languageTag(Language language);

bool isRightToLeft(Language language);

}  // namespace engine
