/*
 * Checks how the device language becomes a country code and when a stored code outlives a later
 * start. The table tests the mapping alone. The fixture creates the component again and again over
 * one store, so each StartOn call within a test stands for another launch.
 */
#include "game/online/GetCountryPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/progression/SaveLoadData.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::platform::Platform;
using L = engine::platform::SystemLanguage;

struct CodeCase {
  L language;
  const char* code;
};

class CountryCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CountryCodeTest, MapsTheLanguageAsTheScoreServiceExpects) {
  EXPECT_EQ(GetCountryPlayer::ToCountryCode(GetParam().language), GetParam().code);
}

// The codes are the ones the service expects, not always the country one would guess: Czech gives
// HK and Greek gives JR. An unknown language gives the text "Null", not an empty string.
INSTANTIATE_TEST_SUITE_P(Table, CountryCodeTest,
                         ::testing::Values(CodeCase{L::Russian, "RU"}, CodeCase{L::Czech, "HK"},
                                           CodeCase{L::Chinese, "CN"}, CodeCase{L::ChineseSimplified, "CN"},
                                           CodeCase{L::ChineseTraditional, "CN"}, CodeCase{L::Greek, "JR"},
                                           CodeCase{L::Bulgarian, "BJ"}, CodeCase{L::Faroese, "FU"},
                                           CodeCase{L::SerboCroatian, "SP"}, CodeCase{L::Dutch, "BE"},
                                           CodeCase{L::Basque, "US"}, CodeCase{L::English, "US"},
                                           CodeCase{L::Catalan, "ES"}, CodeCase{L::Vietnamese, "VN"},
                                           CodeCase{L::Unknown, "Null"}));

class GetCountryPlayerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Platform::install(std::make_unique<Platform>(std::filesystem::path()));
    SaveLoadData::khoaBiMat = "abcde";
  }
  void TearDown() override { EngineTest::TearDown(); }
  // The component does its work when its object is created, at each start.
  static std::string StartOn(L language) {
    // The language must be set first, because adding the component already derives and stores the
    // code.
    Platform::current().device().setSystemLanguage(language);
    engine::GameObject::create("Country")->addComponent<GetCountryPlayer>();
    return SaveLoadData::LoadData("CodeCountry", true);
  }
};

TEST_F(GetCountryPlayerTest, AFreshInstallStoresTheDeviceCountry) {
  EXPECT_EQ(StartOn(L::Russian), "RU");
  // Saving writes a second entry beside the code, under the same key with "mh" added.
  EXPECT_TRUE(Platform::current().store().hasKey("CodeCountrymh"));
}

TEST_F(GetCountryPlayerTest, AStoredCodeIsKeptWhenTheLanguageChanges) {
  EXPECT_EQ(StartOn(L::French), "FR");
  EXPECT_EQ(StartOn(L::German), "FR");
}

// "Null" is saved like a code but does not count as one, so the next start replaces it with DE.
TEST_F(GetCountryPlayerTest, NullIsStoredAndTriedAgainAtTheNextStart) {
  EXPECT_EQ(StartOn(L::Unknown), "Null");
  EXPECT_EQ(StartOn(L::German), "DE");
}

TEST_F(GetCountryPlayerTest, AnEditedCodeIsDerivedAgain) {
  StartOn(L::French);
  // Only the code is changed and its "mh" entry is left as it was, so the two no longer agree. The
  // next start then gives HK from the language, neither the edited US nor the earlier FR.
  Platform::current().store().setString("CodeCountry", "US");
  EXPECT_EQ(StartOn(L::Czech), "HK");
}

}  // namespace
