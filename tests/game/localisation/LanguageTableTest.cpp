/*
 * Checks how LanguageTable::Build puts a table together from the game's title, the invite bonus
 * and one column of texts per language. The position of a column in the list is its language
 * index, and where a column or a text is missing the English one is shown. The title and the bonus
 * are worked into the texts during the build, and some texts are set by the game whatever the
 * columns say.
 */
#include "game/localisation/LanguageTable.h"

#include "game/localisation/LanguageFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The reference points into the table, so the table has to outlive it.
const LanguageText::Texts& TextsOf(const LanguageTable& table, TextKey key, int item = 0) {
  return table.Items(key)[item];
}

TEST(LanguageTableTest, InviteNoteQuotesTheBonusItWasBuiltWith) {
  const LanguageTable table = LanguageTable::Build("Tramble", 1234);
  for (const std::string& note : TextsOf(table, TextKey::menuNoteInvite)) {
    EXPECT_NE(note.find("1234"), std::string::npos) << note;
  }
  // The marker for the bonus must be gone from all texts, not only from the invite note.
  for (int key = 0; key < textKeyCount; ++key) {
    for (const LanguageText::Texts& texts : table.Items(static_cast<TextKey>(key))) {
      for (const std::string& text : texts) EXPECT_EQ(text.find(LanguageTable::coinPlaceholder), std::string::npos);
    }
  }
}

TEST(LanguageTableTest, FixedTextsCarryTheTitleTheyAreBuiltWith) {
  const LanguageTable table = LanguageTable::Build("Zest", 0);
  for (int language = 0; language < LanguageText::languageCount; ++language) {
    EXPECT_EQ(TextsOf(table, TextKey::notifiTitle)[language], "Zest");
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the text begins with the title.
    EXPECT_EQ(TextsOf(table, TextKey::menuInforDetail)[language].rfind("Zest ", 0), 0u) << language;
    EXPECT_NE(TextsOf(table, TextKey::menuInforEnd)[language].find(" Zest, "), std::string::npos) << language;
  }
}

TEST(LanguageTableTest, MissingTranslationsShowTheEnglishText) {
  // Covers three kinds of gap: a text that is empty, a card list with one of its seven items, and
  // keys not given at all.
  const LanguageColumn partial{
      {TextKey::listLanguage, "Partial"},
      {TextKey::menuPlay, ""},
      {TextKey::heroInfoHero, {"only the first card"}},
  };
  // English is column 0 and the partial one column 1, so index 1 is read below; from 2 on there is
  // no column.
  const LanguageTable table = LanguageTable::Build("Tramble", 300, {LanguageFiles::BuiltInEnglish(), partial});

  EXPECT_EQ(TextsOf(table, TextKey::listLanguage)[1], "Partial");
  EXPECT_EQ(TextsOf(table, TextKey::menuPlay)[1], "PLAY");
  EXPECT_EQ(TextsOf(table, TextKey::heroInfoHero, 0)[1], "only the first card");
  EXPECT_EQ(TextsOf(table, TextKey::heroInfoHero, 6)[1], TextsOf(table, TextKey::heroInfoHero, 6)[0]);
  // Languages with no column at all read English, except the texts the game fixes.
  EXPECT_EQ(TextsOf(table, TextKey::menuPlay)[7], "PLAY");
  EXPECT_EQ(TextsOf(table, TextKey::shopHoverboard)[9], "滑板");
  EXPECT_EQ(TextsOf(table, TextKey::menuInforStart)[10], "Toi dat duoc");
}

}  // namespace
