#pragma once
// Reads the system language from a POSIX locale name ("zh_TW.UTF-8",
// "pt_BR", "sr_RS@latin"). The environment is read the way the C library
// chooses message language: LC_ALL, then LC_MESSAGES, then LANG.
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine::platform {

class LocaleLanguage {
 public:
  static SystemLanguage fromLocale(std::string_view locale);
  static SystemLanguage fromEnvironment();
  // The locale name that decides the language, or empty.
  static std::string_view environmentLocale();
  static std::string_view name(SystemLanguage language);
};

}  // namespace engine::platform
