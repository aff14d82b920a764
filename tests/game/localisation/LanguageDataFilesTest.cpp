// The checks every shipped language file must pass: each translatable key
// once with all its items, translated, with its markup and numbers intact,
// and captions that fit the buttons laid out for English.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "game/localisation/LanguageDataFolder.h"
#include "game/localisation/LanguageFile.h"
#include "game/localisation/LanguageFiles.h"
#include "game/localisation/LanguageTable.h"

namespace {

// The order of the names below is the language index used by the files and the table, so 1 is
// Russian and 10 Vietnamese.
constexpr int languages = 11;
const char* const languageNames[languages] = {"English", "Russian",  "French", "German",  "Spanish",   "Portuguese",
                                              "Arabic",  "Japanese", "Korean", "Chinese", "Vietnamese"};

using Texts = std::map<TextKey, std::vector<std::string>>;

// Reads from the source folder, not from an installed copy. A file that cannot be read becomes an
// empty column, which the first test then reports as missing keys.
LanguageColumn ShippedColumn(int language) {
  return LanguageFile::Read(LanguageDataFolder::SourceFolder() / LanguageFile::FileName(language))
      .value_or(LanguageColumn{});
}

// Gives lookup by key. Should a key come twice, the later entry replaces the earlier one here, so
// repeats are counted on the column's entries and not on this map.
Texts TextsOf(int language) {
  Texts texts;
  for (const LanguageColumn::Entry& entry : ShippedColumn(language).Entries()) texts[entry.key] = entry.texts;
  return texts;
}

TEST(LanguageDataFilesTest, EveryFileReadsCleanlyAndGivesEachTranslatableKeyWithAllItems) {
  for (int language = 0; language < languages; ++language) {
    SCOPED_TRACE(languageNames[language]);
    // Must exist before the file is read, or the reader's messages would be missed.
    engine::LogCapture log;
    const LanguageColumn column = ShippedColumn(language);
    // Unknown keys, keys given twice, values that are not texts: the reader logs each.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    std::map<TextKey, int> seen;
    for (const LanguageColumn::Entry& entry : column.Entries()) {
      ++seen[entry.key];
      // A card list has to come with all its items; a missing one shows up here as a wrong size or
      // as an empty text.
      EXPECT_EQ(static_cast<int>(entry.texts.size()), LanguageTable::ItemCount(entry.key))
          << "key " << textKeyNames[static_cast<int>(entry.key)];
      for (const std::string& text : entry.texts)
        EXPECT_FALSE(text.empty()) << "key " << textKeyNames[static_cast<int>(entry.key)];
    }
    for (int key = 0; key < textKeyCount; ++key) {
      const TextKey k = static_cast<TextKey>(key);
      // Looking up a key that was not seen yields 0. Fixed keys are set by the game and must be
      // absent from the files, while all others must appear exactly once.
      EXPECT_EQ(seen[k], LanguageTable::IsFixed(k) ? 0 : 1) << "key " << textKeyNames[key];
    }
  }
}

TEST(LanguageDataFilesTest, TheBuiltInEnglishIsTheShippedFile) {
  const LanguageColumn& builtIn = LanguageFiles::BuiltInEnglish();
  const Texts shipped = TextsOf(0);
  // With equal sizes, finding each built-in key in the shipped file is enough to show that neither
  // side has a key the other lacks. A key not found makes at() throw, which fails the test.
  ASSERT_EQ(builtIn.Entries().size(), shipped.size());
  for (const LanguageColumn::Entry& entry : builtIn.Entries()) EXPECT_EQ(entry.texts, shipped.at(entry.key));
}

// Words a language keeps from English on purpose; everything else must be
// translated. Each entry must still match English, so the table stays honest.
struct Kept {
  // Index into languageNames; the entries below use 2 to 5, French to Portuguese.
  int language;
  TextKey key;
  // Position within the key's texts, 0 for a key with a single text. Item 2 of otherNameItemBonus
  // is HOVERBOARD.
  int item;
};
const std::vector<Kept> keptFromEnglish{
    {2, TextKey::menuMissions, 0},  {2, TextKey::shopJetpack, 0},        {2, TextKey::otherNameItemBonus, 2},
    {3, TextKey::menuChallenge, 0}, {3, TextKey::menuShop, 0},           {3, TextKey::menuOnline, 0},
    {3, TextKey::playBonus, 0},     {3, TextKey::shopUpgrades, 0},       {3, TextKey::shopJetpack, 0},
    {3, TextKey::shopHoverbike, 0}, {3, TextKey::otherNameItemBonus, 2}, {3, TextKey::netStart, 0},
    {4, TextKey::shopJetpack, 0},   {4, TextKey::otherNameItemBonus, 2}, {5, TextKey::menuOnline, 0},
    {5, TextKey::shopJetpack, 0},   {5, TextKey::otherNameItemBonus, 2}, {5, TextKey::netTabRanking, 0},
};

TEST(LanguageDataFilesTest, EveryTextIsTranslatedButTheWordsALanguageKeeps) {
  std::set<std::tuple<int, TextKey, int>> kept;
  for (const Kept& k : keptFromEnglish) kept.insert({k.language, k.key, k.item});

  const Texts english = TextsOf(0);
  for (int language = 1; language < languages; ++language) {
    SCOPED_TRACE(languageNames[language]);
    const Texts texts = TextsOf(language);
    for (const auto& [key, items] : texts) {
      for (std::size_t item = 0; item < items.size(); ++item) {
        // Relies on English having the same keys and item counts as the other files, which the
        // first test checks.
        const bool same = items[item] == english.at(key)[item];
        const bool allowed = kept.contains({language, key, static_cast<int>(item)});
        // Works both ways: a text equal to English fails unless it is listed, and a listed text
        // fails once it has been translated and no longer matches.
        EXPECT_EQ(same, allowed) << "key " << static_cast<int>(key) << " item " << item << ": " << items[item];
      }
    }
  }
}

// What the game and the text widgets read inside a text: colour tags, line
// breaks, the "?" a caller replaces, the bonus placeholder and the numbers.
struct Markup {
  // Tags and numbers are kept in the order they occur, so a translation that swaps two of them
  // differs from the English.
  std::vector<std::string> tags;
  std::vector<std::string> numbers;
  long breaks = 0;
  long questionMarks = 0;
  long placeholders = 0;
};

Markup MarkupOf(const std::string& text) {
  static const std::regex tag("<[^>]*>");
  // Takes runs of ASCII digits only. A separator splits a number, so "1,000" gives 1 and 000 and
  // does not match "1000"; digits of another script are not seen, and a translation using them
  // comes out short.
  static const std::regex number("[0-9]+");
  Markup markup;
  for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) markup.tags.push_back(it->str());
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
    markup.numbers.push_back(it->str());
  }
  markup.breaks = std::count(text.begin(), text.end(), '\n');
  // Counts the ASCII sign alone. The full-width question mark of Chinese or Japanese is a
  // different character, so a translation that uses it in place of "?" fails the comparison.
  markup.questionMarks = std::count(text.begin(), text.end(), '?');
  for (std::size_t at = text.find(LanguageTable::coinPlaceholder); at != std::string::npos;
       at = text.find(LanguageTable::coinPlaceholder, at + 1)) {
    ++markup.placeholders;
  }
  return markup;
}

TEST(LanguageDataFilesTest, MarkupAndNumbersSurviveTranslation) {
  const Texts english = TextsOf(0);
  for (int language = 1; language < languages; ++language) {
    SCOPED_TRACE(languageNames[language]);
    for (const auto& [key, items] : TextsOf(language)) {
      for (std::size_t item = 0; item < items.size(); ++item) {
        // Each item is compared with the English item at the same position, so a tag or number
        // moved from one card to another is noticed.
        const Markup want = MarkupOf(english.at(key)[item]);
        const Markup got = MarkupOf(items[item]);
        SCOPED_TRACE(items[item]);
        EXPECT_EQ(got.tags, want.tags);
        EXPECT_EQ(got.numbers, want.numbers);
        EXPECT_EQ(got.breaks, want.breaks);
        EXPECT_EQ(got.questionMarks, want.questionMarks);
        EXPECT_EQ(got.placeholders, want.placeholders);
      }
    }
  }
}

// Every <tag> closes, innermost first, as the text widgets expect.
TEST(LanguageDataFilesTest, RichTextTagsAreBalancedInEveryText) {
  // The first group holds the slash of a closing tag and the second the name, so <color=green> and
  // </color> both give "color" and the value after the name plays no part in matching.
  static const std::regex tag("<(/?)([a-z]+)[^>]*>");
  for (int language = 0; language < languages; ++language) {
    for (const auto& [key, items] : TextsOf(language)) {
      for (const std::string& text : items) {
        // A stack of the names still open. For <b><color=red>x</color></b> it grows to b, color;
        // the closing color takes off the top, then the closing b empties it. With the two closing
        // tags swapped, b would meet color on top and the text is unbalanced.
        std::vector<std::string> open;
        bool balanced = true;
        for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) {
          if ((*it)[1].length() == 0) {
            open.push_back((*it)[2]);
          } else if (open.empty() || open.back() != (*it)[2]) {
            balanced = false;
          } else {
            open.pop_back();
          }
        }
        // The stack must also end empty, or an opening tag that is never closed would pass.
        EXPECT_TRUE(balanced && open.empty()) << languageNames[language] << ": " << text;
      }
    }
  }
}

// Display width in Latin-letter units: ideographs, kana and Hangul take two,
// combining marks none; tags are not shown.
int Width(const std::string& text) {
  const std::string shown = std::regex_replace(text, std::regex("<[^>]*>"), "");
  int width = 0;
  for (std::size_t i = 0; i < shown.size();) {
    const unsigned char lead = static_cast<unsigned char>(shown[i]);
    // The first byte tells how many bytes the UTF-8 character takes. The text must be valid UTF-8,
    // as the loop below reads the following bytes without a check; the reader turns down files
    // with bad bytes.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Keeps the value bits of the first byte; each following byte adds six more. For 滑, bytes E6
    // BB 91, the length is 3 and the mask 0x0F, so c goes from 6 to 0x1BB to 0x6ED1, which falls
    // in the wide range and counts two.
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(shown[i + k]) & 0x3F);
    i += length;
    // The last two cases are Arabic vowel signs, which sit on the letter before them and take no
    // room of their own.
    const bool combining = (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670;
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6);
    width += combining ? 0 : wide ? 2 : 1;
  }
  return width;
}

TEST(LanguageDataFilesTest, ButtonCaptionsFitTheButtonsLaidOutForEnglish) {
  using enum TextKey;
  // Only the first text of each key is measured, so these should be keys with a single text.
  const std::vector<TextKey> captions{
      menuOn,          menuOff,          menuLow,        menuMedium,    menuHigh,          menuFriend,
      menuCountry,     menuApply,        menuApply2,     menuCancel,    menuUpVideo,       menuMissions,
      menuChallenge,   menuTopRun,       menuHero,       menuShop,      menuOnline,        menuPlay,
      menuButtonShare, menuButtonInvite, menuButtonRate, menuClickView, menuFindOpponents, playBonusButton,
      playGoHome,      shopButtonBuy,    shopBuyItem,    shopUpgrades,  shopBuyCoin,       shopBuyKey,
      shopSingleUse,   topTopFriend,     topTopCountry,  topTopWorld,   topTopMultiplayer, topLoginFacebook,
      heroSelected,    heroUnlocked,     heroNotEnough,  free,
  };
  // Russian has no short word for "free"; its button stretches.
  const std::set<std::pair<int, TextKey>> stretched{{1, free}};

  const Texts english = TextsOf(0);
  for (int language = 1; language < languages; ++language) {
    const Texts texts = TextsOf(language);
    for (TextKey key : captions) {
      if (stretched.contains({language, key})) continue;
      const int room = Width(english.at(key)[0]);
      const std::string& caption = texts.at(key)[0];
      // Allows three tenths more than English or four units more, whichever is larger. PLAY is 4
      // wide, so up to 8 fits and SPIELEN with 7 passes; a caption of 20 may grow to 26. The four
      // units decide for short captions, the share from a width of 17 on.
      EXPECT_LE(Width(caption), std::max(room * 13 / 10, room + 4)) << languageNames[language] << ": " << caption;
    }
  }
}

}  // namespace
