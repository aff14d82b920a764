// The first language choice inside the save load, from the device language.
#include <gtest/gtest.h>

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

TEST_F(LanguageChoiceTest, AStoredLanguageOutsideTheListReadsAsEnglish) {
  Launch();
  SaveLoadData::SaveData("SaveSetLanguage", "XX", true);
  Launch();
  EXPECT_EQ(Modules::indexLanguage, 0);
}

}  // namespace
