#include "game/state/Modules.h"

#include <gtest/gtest.h>

#include "game/state/ModulesTesting.h"

TEST(ModulesTest, FreshInstallDefaults) {
  ModulesTesting::RestoreDefaults();
  EXPECT_EQ(Modules::totalKey, 10);
  EXPECT_EQ(Modules::totalSkis, 5);
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_FLOAT_EQ(Modules::totalScore, 100);
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_EQ(Modules::codeSkisUse, "001");
  EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
  EXPECT_EQ(Modules::gameGuide, "YES");
  EXPECT_EQ(Modules::volumeBackground, 1);
  EXPECT_EQ(Modules::volumeAction, 1);
  EXPECT_EQ(Modules::valueSensitivity, 60);
  EXPECT_EQ(Modules::indexLanguage, 0);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
  EXPECT_EQ(Modules::timeUseSkis, (FloatPair{10, 12}));
  EXPECT_EQ(Modules::linkStoreGame, "?index=0");
  EXPECT_TRUE(Modules::linkPost.empty());
  EXPECT_FLOAT_EQ(Modules::colorListLine.g, 235 / 255.f);
}

TEST(ModulesTest, RestoreDefaultsUndoesChanges) {
  Modules::totalKey = 3;
  Modules::listHeroUnlock.push_back("002");
  Modules::statusGame = StatusGame::over;
  ModulesTesting::RestoreDefaults();
  EXPECT_EQ(Modules::totalKey, 10);
  EXPECT_EQ(Modules::listHeroUnlock.size(), 1u);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
}

TEST(ModulesTest, IntParseFast) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"", 0}, {"0", 0}, {"7", 7}, {"0042", 42}, {"16777217", 16777217}, {"2147483647", 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(Modules::IntParseFast(c.text), c.value) << c.text;
}

TEST(ModulesTest, EnumValuesMatchTheStoredNumbers) {
  EXPECT_EQ(static_cast<int>(TypeAniRun::dieCatch), 60);
  EXPECT_EQ(static_cast<int>(TypeItems::endTunner), 19);
  EXPECT_EQ(static_cast<int>(StatusGame::stop), 7);
  EXPECT_EQ(static_cast<int>(StatusHero::fallC), 9);
  EXPECT_EQ(static_cast<int>(TypeFalling::policeCatch), 3);
}
