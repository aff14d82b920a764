/*
 * Maps a locale name to a language by cutting it into language, region and modifier, lowercasing
 * each and looking the language up in a table. Chinese is decided apart, since its script hangs on
 * the later parts. The environment route only picks which variable supplies the name, then takes
 * the same path; a name that matches nothing ends as Unknown.
 */
#include "engine/platform/LocaleLanguage.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine::platform {
namespace {

using L = SystemLanguage;

struct Code {
  std::string_view iso;
  SystemLanguage language;
};

// ISO 639 codes, with the older or regional aliases glibc still ships.
constexpr std::array kCodes = {
    Code{"af", L::Afrikaans},     Code{"ar", L::Arabic},        Code{"eu", L::Basque},
    Code{"be", L::Belarusian},    Code{"bg", L::Bulgarian},     Code{"ca", L::Catalan},
    Code{"cs", L::Czech},         Code{"da", L::Danish},        Code{"nl", L::Dutch},
    Code{"en", L::English},       Code{"et", L::Estonian},      Code{"fo", L::Faroese},
    Code{"fi", L::Finnish},       Code{"fr", L::French},        Code{"de", L::German},
    Code{"el", L::Greek},         Code{"he", L::Hebrew},        Code{"iw", L::Hebrew},
    Code{"hu", L::Hungarian},     Code{"is", L::Icelandic},     Code{"id", L::Indonesian},
    Code{"in", L::Indonesian},    Code{"it", L::Italian},       Code{"ja", L::Japanese},
    Code{"ko", L::Korean},        Code{"lv", L::Latvian},       Code{"lt", L::Lithuanian},
    Code{"nb", L::Norwegian},     Code{"nn", L::Norwegian},     Code{"no", L::Norwegian},
    Code{"pl", L::Polish},        Code{"pt", L::Portuguese},    Code{"ro", L::Romanian},
    Code{"ru", L::Russian},       Code{"sr", L::SerboCroatian}, Code{"hr", L::SerboCroatian},
    Code{"bs", L::SerboCroatian}, Code{"sh", L::SerboCroatian}, Code{"sk", L::Slovak},
    Code{"sl", L::Slovenian},     Code{"es", L::Spanish},       Code{"sv", L::Swedish},
    Code{"th", L::Thai},          Code{"tr", L::Turkish},       Code{"uk", L::Ukrainian},
    Code{"vi", L::Vietnamese},
};

// Indexed by the enum's value, so the order must follow SystemLanguage. A surplus name does not
// compile, but a lacking one leaves an empty view at the end unnoticed.
constexpr std::array<std::string_view, static_cast<int>(L::Unknown) + 1> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

// Touches ASCII letters only, so the result does not depend on the C library's current locale.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The rest after "zh" may hold a script and a region ("Hant_TW", "hans-cn").
SystemLanguage chinese(const std::string& rest) {
  std::string_view tail = rest;
  while (!tail.empty()) {
    auto cut = tail.find_first_of("_-@");
    std::string_view part = tail.substr(0, cut);
    // The first telling part wins, which lets a script written ahead of the region outrank it:
    // "hant_cn" is traditional. Parts that say nothing, empty ones included, are passed over.
    if (part == "tw" || part == "hk" || part == "mo" || part == "hant") return L::ChineseTraditional;
    if (part == "cn" || part == "sg" || part == "hans") return L::ChineseSimplified;
    tail = cut == std::string_view::npos ? std::string_view{} : tail.substr(cut + 1);
  }
  return L::Chinese;
}

// A variable set to an empty string counts as unset, so the search moves on to the next one.
const char* nonEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

SystemLanguage LocaleLanguage::fromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  std::string modifier;
  // The modifier is taken off before the codeset cut, which would otherwise drop it:
  // "sr_RS.UTF-8@latin" splits into "latin" and "sr_RS.UTF-8", then "sr_RS".
  if (auto at = locale.find('@'); at != std::string_view::npos) {
    modifier = lower(locale.substr(at + 1));
    locale = locale.substr(0, at);
  }
  locale = locale.substr(0, locale.find('.'));
  auto cut = locale.find_first_of("_-");
  std::string language = lower(locale.substr(0, cut));
  std::string region = cut == std::string_view::npos ? "" : lower(locale.substr(cut + 1));
  // Region goes first and so outranks the modifier. Plain "zh" passes just "@", whose parts are
  // empty, and comes back as L::Chinese.
  if (language == "zh") return chinese(region + "@" + modifier);
  for (const Code& code : kCodes)
    if (code.iso == language) return code.language;
  return L::Unknown;  // also "C" and "POSIX": no language reported
}

std::string_view LocaleLanguage::environmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = nonEmpty(name)) return value;
  return {};
}

SystemLanguage LocaleLanguage::fromEnvironment() { return fromLocale(environmentLocale()); }

std::string_view LocaleLanguage::name(SystemLanguage language) {
  // A negative value turns into a huge index here and so falls to "Unknown" too.
  auto index = static_cast<std::size_t>(language);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace engine::platform
