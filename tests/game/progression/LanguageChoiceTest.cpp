// The first language choice inside the save load, from the device language.
#include <gtest/gtest.h>

#include "engine/core/Hook.h"
#include "engine/core/Log.h"

#include "game/localisation/AllLanguages.h"
#include "game/progression/ModulesSave.h"
#include "tests/game/progression/SaveStoreFixture.h"

namespace {

using testing_save::SaveStoreFixture;
using testing_save::SystemLanguage;

class LanguageChoiceTest : public SaveStoreFixture {};

TEST_F(LanguageChoiceTest, TheFirstMappedDeviceLanguageIsChosenAndThenKept) {
  Launch(SystemLanguage::French);
  EXPECT_EQ(Modules::indexLanguage, 2);
  EXPECT_EQ(Modules::autoCheckLang, 0);
  EXPECT_EQ(Modules::fbName, AllLanguages::topNoName[2]);
  EXPECT_EQ(SaveLoadData::LoadData("SaveCheckLanguage", true), "0");
  EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "FR");
  Launch(SystemLanguage::English);
  EXPECT_EQ(Modules::indexLanguage, 2);
}

TEST_F(LanguageChoiceTest, ADeviceLanguageOutsideTheListLeavesTheChoiceOpen) {
  for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Czech, SystemLanguage::Unknown}) {
    Launch(language);
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::autoCheckLang, 1);
  }
  Launch(SystemLanguage::ChineseTraditional);
  EXPECT_EQ(AllLanguages::listLangShort[Modules::indexLanguage], "CN");
}

// Only the two language keys are written when the device language first maps,
// so the player's settings saved before survive that launch.
TEST_F(LanguageChoiceTest, TheFirstLanguageMappingKeepsThePlayersSettings) {
  Launch(SystemLanguage::English);
  Modules::valueSensitivity = 30;
  Modules::volumeBackground = 0;
  ModulesSave::SaveSettingValue();
  Launch(SystemLanguage::Russian);
  EXPECT_EQ(AllLanguages::listLangShort[Modules::indexLanguage], "RU");
  EXPECT_EQ(Modules::valueSensitivity, 30);
  EXPECT_EQ(Modules::volumeBackground, 0);
  Launch(SystemLanguage::English);
  EXPECT_EQ(Modules::valueSensitivity, 30);
  EXPECT_EQ(AllLanguages::listLangShort[Modules::indexLanguage], "RU");
}

// The country table lives in the online part, above the save store; until
// it is hooked in, the device language decides nothing and the stored choice
// rules, with the empty hook named in the log.
TEST_F(LanguageChoiceTest, WithoutTheCountryTableTheStoredChoiceRules) {
  Launch(SystemLanguage::English);
  SaveLoadData::SaveData("SaveSetLanguage", "DE", true);
  SaveDataLoader::countryCodeOf.clear();
  engine::HookRegistry::forgetLogged();
  engine::LogCapture log;
  Launch(SystemLanguage::French);
  EXPECT_EQ(AllLanguages::listLangShort[Modules::indexLanguage], "DE");
  EXPECT_EQ(Modules::autoCheckLang, 1);
  EXPECT_TRUE(log.contains("not built yet: GetCountryPlayer.ToCountryCode"));
}

TEST_F(LanguageChoiceTest, AStoredLanguageOutsideTheListReadsAsEnglish) {
  Launch();
  SaveLoadData::SaveData("SaveSetLanguage", "XX", true);
  Launch();
  EXPECT_EQ(Modules::indexLanguage, 0);
}

}  // namespace
