/*
 * Checks the texts the game reads through AllLanguages, where a text is found by key, then by item
 * for card lists, then by language index from 0 to 10. The table behind it is built once, on the
 * first read, and takes the invite bonus from Modules at that moment. All tests here share that
 * one table, so none may change the bonus before the first read, and the one that changes it later
 * puts it back. Expected texts are written out in full where wording or order matters; elsewhere
 * only their presence or form is checked.
 */
#include "game/localisation/AllLanguages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/state/Modules.h"

namespace {

constexpr int languages = AllLanguages::languageCount;

TEST(AllLanguagesTest, EveryKeyHasATextInEveryLanguageAndCardListsTheirItems) {
  struct Cards {
    LanguageCards key;
    int items;
  };
  for (const Cards& cards : {Cards{AllLanguages::heroInfoHero, 7}, Cards{AllLanguages::heroInfoHoverboard, 10},
                             Cards{AllLanguages::otherNameItemBonus, 5}, Cards{AllLanguages::otherInfoItemBonus, 5}}) {
    // The card lists are indexed by hero, board or prize number, so a list of another length would
    // leave a number without its card.
    EXPECT_EQ(cards.key.size(), cards.items) << static_cast<int>(cards.key.Key());
  }
  // Walks the raw key numbers instead of a list of names, so a newly added key is covered without
  // touching this test.
  for (int key = 0; key < textKeyCount; ++key) {
    const std::vector<LanguageText::Texts>& items = AllLanguages::Items(static_cast<TextKey>(key));
    ASSERT_FALSE(items.empty()) << "key " << key;
    for (std::size_t item = 0; item < items.size(); ++item) {
      // Stops the test on a wrong size, because the loop below indexes all eleven languages.
      ASSERT_EQ(items[item].size(), 11u);
      for (int language = 0; language < languages; ++language) {
        EXPECT_FALSE(items[item][language].empty()) << "key " << key << " item " << item << " language " << language;
      }
    }
  }
}

// The position is the language's identity: other tests rely on 3 being German, 9 Chinese and 10
// Vietnamese. The short codes are not the tags of the language files; Arabic is SA here, but its
// file is ar.json.
TEST(AllLanguagesTest, LanguagesKeepTheirIndexNameAndShortCode) {
  const std::vector<std::pair<std::string, std::string>> expected{
      {"English", "EN"}, {"Русский", "RU"},   {"Français", "FR"},   {"Deutsche", "DE"},
      {"Español", "ES"}, {"Português", "PT"}, {"عربى", "SA"},       {"日本語", "JP"},
      {"한국어", "KR"},  {"中文", "CN"},      {"Tiếng Việt", "VN"},
  };
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(AllLanguages::listLanguage.size()));
  for (int i = 0; i < languages; ++i) {
    EXPECT_EQ(AllLanguages::listLanguage[i], expected[i].first);
    EXPECT_EQ(AllLanguages::listLangShort[i], expected[i].second);
    EXPECT_TRUE(AllLanguages::listSupport[i]);
  }
  EXPECT_EQ(AllLanguages::gameName, "Tramble");
  EXPECT_TRUE(AllLanguages::listIconLang.empty());
  EXPECT_TRUE(AllLanguages::listFontLangA.empty());
  EXPECT_TRUE(AllLanguages::listFontLangB.empty());
}

// These texts are the same in every language, with two exceptions: Vietnamese, index 10, has its
// own wording for most of them, and Chinese, index 9, has its own word for the hoverboard.
TEST(AllLanguagesTest, FixedTextsStandAsTheGameSetsThem) {
  const std::string detail = "Tramble is a fun, addicting, endless running game.";
  const std::string end = "points, in Tramble, what about you?";
  for (int language = 0; language < languages; ++language) {
    const bool vietnamese = language == 10;
    SCOPED_TRACE(language);
    EXPECT_EQ(AllLanguages::menuInforDetail[language],
              vietnamese ? "Tramble rat vui. hap dan, mot the loai tro choi chay vo han." : detail);
    EXPECT_EQ(AllLanguages::menuInforStart[language], vietnamese ? "Toi dat duoc" : "I scored");
    EXPECT_EQ(AllLanguages::menuInforEnd[language],
              vietnamese ? "diem, trong tro choi Tramble, con ban thi sao?" : end);
    EXPECT_EQ(AllLanguages::notifiTitle[language], "Tramble");
    EXPECT_EQ(AllLanguages::menuMessageInvite[language], "Come play this great game!");
    // The hero screen and the shop use separate keys for the board, and both must show the same
    // word.
    const std::string board = language == 9 ? "滑板" : vietnamese ? "VÁN BAY" : "HOVERBOARD";
    EXPECT_EQ(AllLanguages::heroHoverboard[language], board);
    EXPECT_EQ(AllLanguages::shopHoverboard[language], board);
  }
}

TEST(AllLanguagesTest, InviteNoteQuotesTheBonusHeldWhenTheTableWasBuilt) {
  // The first read builds the table from the record's default bonus.
  const std::string english = AllLanguages::menuNoteInvite[0];
  EXPECT_EQ(english,
            "Send out invitations to your friends <color=green>(300 coins/ friend)</color>. "
            "The more friends you invite, the more coins you will get.");
  for (int language = 1; language < languages; ++language) {
    // Only the number is looked for, since the wording differs by language.
    EXPECT_NE(AllLanguages::menuNoteInvite[language].find("300"), std::string::npos) << language;
  }

  const int bonus = Modules::coinBonusInvite;
  Modules::coinBonusInvite = 999;
  // A later change of the bonus must not reach the text already built. As EXPECT lets the test go
  // on after a failure, the line that restores the shared value still runs.
  EXPECT_EQ(AllLanguages::menuNoteInvite[0], english);
  Modules::coinBonusInvite = bonus;
}

TEST(AllLanguagesTest, NamesStayAsTheyAreOnEveryCard) {
  const std::vector<std::string> heroes{"Max", "Stella", "Tadita", "Akio", "Runubis", "Rock Star", "Kiki"};
  const std::vector<std::string> boards{"Tourister 2000", "Outspace SL",   "Splitex G Force", "Speedster",
                                        "Impedus Magnus", "Hunny Bunny",   "Rock Guitar",     "Gold Wings of Horus",
                                        "Kareta",         "Turbo GX Sport"};
  for (int language = 0; language < languages; ++language) {
    for (std::size_t hero = 0; hero < heroes.size(); ++hero) {
      const std::string& card = AllLanguages::heroInfoHero[static_cast<int>(hero)][language];
      // The name may stand anywhere in the first line, because a label comes before it, as in
      // "Name: Max". On a board card the name is the whole first line.
      EXPECT_NE(card.substr(0, card.find('\n')).find(heroes[hero]), std::string::npos) << card;
    }
    for (std::size_t board = 0; board < boards.size(); ++board) {
      const std::string& card = AllLanguages::heroInfoHoverboard[static_cast<int>(board)][language];
      EXPECT_EQ(card.substr(0, card.find('\n')), boards[board]) << language;
      // Three line breaks make four lines: the name and three more.
      EXPECT_EQ(std::count(card.begin(), card.end(), '\n'), 3) << card;
    }
  }
  EXPECT_EQ(AllLanguages::heroInfoHero[0][0],
            "Name: Max\nMale\nEuropian\n14 years old\nHeight: 145 cm\nWeight: 45 kg\nHobbies: Parkour");
}

TEST(AllLanguagesTest, BonusPrizesInTheirOrder) {
  const std::vector<std::pair<std::string, std::string>> prizes{
      {"COIN PACKAGE", "You can use it to shop for items and upgrades."},
      {"KEY PACKAGE", "Helps you revive when you crash."},
      {"HOVERBOARD", "Double-click to use when you are running."},
      {"HEADSTART", "Lets you use HOVERBIKE at any time."},
      {"SCOREBOOSTER", "Boost your score on the go."},
  };
  // Only the English column is compared, and name and description must agree on the same index.
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    EXPECT_EQ(AllLanguages::otherNameItemBonus[static_cast<int>(i)][0], prizes[i].first);
    EXPECT_EQ(AllLanguages::otherInfoItemBonus[static_cast<int>(i)][0], prizes[i].second);
  }
}

// A language index below 0 or above 10 gives the English text, so menuPlay reads PLAY at both -1
// and 11. A card index outside the list gives an empty text instead; 7 is the first one past the
// seven heroes.
TEST(AllLanguagesTest, IndexesOutsideTheTableDoNotReadPastIt) {
  EXPECT_EQ(AllLanguages::menuPlay[-1], "PLAY");
  EXPECT_EQ(AllLanguages::menuPlay[11], "PLAY");
  EXPECT_EQ(AllLanguages::menuPlay[3], "SPIELEN");
  EXPECT_TRUE(AllLanguages::heroInfoHero[7][0].empty());
  EXPECT_TRUE(AllLanguages::heroInfoHero[-1][0].empty());
}

// The mission button tells an active mission by its label matching the cancel
// text of any language, so no language's accept label may read as one.
TEST(AllLanguagesTest, NoAcceptLabelReadsAsACancelLabel) {
  // Compares across languages, not just within one: the German accept label, for example, is also
  // held against the French cancel label.
  for (const std::string& apply : AllLanguages::menuApply) {
    for (const std::string& cancel : AllLanguages::menuCancel) {
      EXPECT_NE(apply, cancel);
    }
  }
}

}  // namespace
