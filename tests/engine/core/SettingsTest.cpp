#include "engine/core/Settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "tests/support/ResetProcess.h"

namespace {

using engine::Settings;

class SettingsTest : public ::testing::Test {
 protected:
  // Test cases run as parallel processes: each needs a file of its own.
  std::string file = ::testing::TempDir() + "tramble_settings_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                     std::to_string(::getpid()) + ".ini";
  void SetUp() override {
    Settings::defineString("linkPost", "", "score service address");
    Settings::defineInt("effectsLevel", 0, 0, 2, "effects");
    Settings::defineFloat("volume", 1, 0, 1, "volume");
    Settings::defineBool("curved", true, "bend");
    tramble::testing::ResetProcess();
  }
  void TearDown() override {
    std::remove(file.c_str());
    tramble::testing::ResetProcess();
  }
  void writeFile(const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(SettingsTest, LaterLayersWin) {
  writeFile("# comment\nlinkPost = https://file\neffectsLevel = 1\nvolume=0.5\n");
  std::string err = Settings::load({file, {"TRAMBLE_LINK_POST=https://env", "TRAMBLE_EFFECTS_LEVEL=2", "PATH=/bin"},
                                    {"linkPost=https://cli"}});
  ASSERT_EQ(err, "");
  EXPECT_EQ(Settings::getString("linkPost"), "https://cli");
  EXPECT_EQ(Settings::getInt("effectsLevel"), 2);
  EXPECT_FLOAT_EQ(Settings::getFloat("volume"), 0.5f);
  EXPECT_TRUE(Settings::getBool("curved"));
}

TEST_F(SettingsTest, MissingFileKeepsDefaults) {
  ASSERT_EQ(Settings::load({file + ".absent", {}, {}}), "");
  EXPECT_EQ(Settings::getInt("effectsLevel"), 0);
}

TEST_F(SettingsTest, RefusesUnknownNamesAndMalformedValues) {
  struct Case {
    std::string file;
    std::vector<std::string> env, cli;
    std::string mentions;
  } cases[] = {
      {"", {}, {"no.such=1"}, "no.such"},
      {"", {}, {"effectsLevel=3"}, "between 0 and 2"},
      {"", {}, {"effectsLevel=1x"}, "whole number"},
      {"", {}, {"volume=loud"}, "number"},
      {"", {}, {"curved=maybe"}, "true, false"},
      {"", {}, {"linkPost"}, "name=value"},
      {"", {"TRAMBLE_EFFECTS_LEVEL=-1"}, {}, "TRAMBLE_EFFECTS_LEVEL"},
      {"mystery = 4\n", {}, {}, "mystery"},
      {"just words\n", {}, {}, ":1"},
  };
  for (const auto& c : cases) {
    Settings::restoreDefaults();
    std::string path;
    if (!c.file.empty()) {
      writeFile(c.file);
      path = file;
    }
    std::string err = Settings::load({path, c.env, c.cli});
    EXPECT_NE(err.find(c.mentions), std::string::npos) << "error was: " << err;
  }
}

TEST_F(SettingsTest, UnknownEnvironmentNamesAreOnlyWarned) {
  std::vector<std::string> warnings;
  EXPECT_EQ(Settings::load({"", {"TRAMBLE_TEST_SOURCE_DIR=/x"}, {}}, &warnings), "");
  ASSERT_EQ(warnings.size(), 1u);
}

TEST(SettingsNames, EnvironmentNamesSplitCamelCase) {
  EXPECT_EQ(Settings::environmentName("dataDir"), "TRAMBLE_DATA_DIR");
  EXPECT_EQ(Settings::environmentName("linkGetDataMultiplayer"), "TRAMBLE_LINK_GET_DATA_MULTIPLAYER");
  EXPECT_EQ(Settings::environmentName("save.cipherKey"), "TRAMBLE_SAVE_CIPHER_KEY");
}

}  // namespace
