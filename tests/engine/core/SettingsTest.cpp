/*
 * Settings are read in layers, from defaults through a file and the environment to the command
 * line, and the tests check which layer wins and which input is refused. A load returns an empty
 * string on success and otherwise an error text that points at the offending name, value or line.
 * Milder trouble, such as an unknown environment name or an unreadable kind of file, goes to a
 * list of warnings and the load carries on. Definitions, values and checks are static state shared
 * by the process, so tests restore what they change.
 */
#include "engine/core/Settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include <cstdio>
#include <fstream>

#include "tests/support/ResetProcess.h"

namespace {

using engine::Settings;

// The four settings cover the four value types, and the numeric ones carry a minimum and maximum
// that the tests run up against.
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
  // The temporary stream closes at the end of the statement, so the text is in the file before
  // load opens it.
  void writeFile(const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(SettingsTest, LaterLayersWin) {
  // Each setting stops at a different layer: linkPost is set in all three sources, effectsLevel in
  // file and environment, volume in the file only, and curved nowhere, so it keeps its default.
  writeFile("# comment\nlinkPost = https://file\neffectsLevel = 1\nvolume=0.5\n");
  std::string err = Settings::load(
      {file, {"TRAMBLE_LINK_POST=https://env", "TRAMBLE_EFFECTS_LEVEL=2", "PATH=/bin"}, {"linkPost=https://cli"}});
  ASSERT_EQ(err, "");
  EXPECT_EQ(Settings::getString("linkPost"), "https://cli");
  EXPECT_EQ(Settings::getInt("effectsLevel"), 2);
  EXPECT_FLOAT_EQ(Settings::getFloat("volume"), 0.5f);
  EXPECT_TRUE(Settings::getBool("curved"));
}

TEST_F(SettingsTest, MissingFileKeepsDefaults) {
  // A path that leads to no file counts as no file at all, not as an error.
  ASSERT_EQ(Settings::load({file + ".absent", {}, {}}), "");
  EXPECT_EQ(Settings::getInt("effectsLevel"), 0);
}

TEST_F(SettingsTest, RefusesUnknownNamesAndMalformedValues) {
  // Each row gives the input for the three sources and a piece of text that the resulting error
  // must contain.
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
    // Without this, a value accepted from one row could carry over into the next.
    Settings::restoreDefaults();
    std::string path;
    // An empty text means the row uses no file, so the path stays empty too.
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
  // In a file or on the command line an unknown name is an error, but here it yields a warning and
  // an empty error text.
  EXPECT_EQ(Settings::load({"", {"TRAMBLE_TEST_SOURCE_DIR=/x"}, {}}, &warnings), "");
  ASSERT_EQ(warnings.size(), 1u);
}

TEST_F(SettingsTest, ANulByteInsideANumberIsRefused) {
  for (const char* line : {"volume = 0.5", "effectsLevel = 1"}) {
    Settings::restoreDefaults();
    // The explicit length of 6 keeps the leading NUL and what follows, where a plain C string
    // would end at once. Parsing that stopped at the NUL would see a valid number and accept the
    // line.
    std::ofstream(file, std::ios::binary) << line << std::string("\0junk\n", 6);
    EXPECT_NE(Settings::load({file, {}, {}}), "") << line;
  }
}

// A settings path that is no regular file: a pipe would block the start for
// ever, a device would be read without end, a folder was passed over in
// silence. Each is skipped with the reason.
TEST_F(SettingsTest, OnlyARegularFileOfBoundedSizeIsRead) {
  struct Case {
    const char* name;
    std::string path;
    const char* why;
  };
  // The huge file starts with a valid volume line and then adds maxFileBytes of filler, which puts
  // it just over the limit.
  std::string folder = file + ".d", pipe = file + ".fifo", huge = file + ".huge";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  { std::ofstream(huge) << "volume = 0.5\n" << std::string(Settings::maxFileBytes, '#') << "\n"; }
  const Case cases[] = {{"folder", folder, "it is a folder"},
                        {"pipe", pipe, "not a regular file"},
                        {"device", "/dev/zero", "not a regular file"},
                        {"huge", huge, "larger than 1024 KiB"}};
  for (const Case& c : cases) {
    Settings::restoreDefaults();
    // Loading runs on another thread, so the test can notice after 10 s that it is stuck.
    auto loading = std::async(std::launch::async, [&] {
      std::vector<std::string> warnings;
      std::string err = Settings::load({c.path, {}, {}}, &warnings);
      return std::make_pair(err, warnings);
    });
    ASSERT_EQ(loading.wait_for(std::chrono::seconds(10)), std::future_status::ready) << c.name << " blocked the start";
    auto [err, warnings] = loading.get();
    // Skipping the file is not a failure: the error stays empty and the reason arrives as the one
    // warning.
    EXPECT_EQ(err, "") << c.name;
    ASSERT_EQ(warnings.size(), 1u) << c.name;
    EXPECT_NE(warnings[0].find(c.why), std::string::npos) << c.name << ": " << warnings[0];
    // The huge file sets volume to 0.5, so the default of 1 shows that not even its first line was
    // used.
    EXPECT_FLOAT_EQ(Settings::getFloat("volume"), 1) << c.name;
  }
  ::rmdir(folder.c_str());
  std::remove(pipe.c_str());
  std::remove(huge.c_str());
}

TEST_F(SettingsTest, ARangeKnownOnlyLaterRefusesTheValueGivenWithTheValidValues) {
  // 2 is valid under the defined range of 0 to 2, and only the later narrowing to 0 to 1 makes it
  // wrong. The error still names the source the value came from.
  ASSERT_EQ(Settings::load({"", {}, {"effectsLevel=2"}}), "");
  std::string err = Settings::narrowRange("effectsLevel", 0, 1, "0 (off) or 1 (on)");
  EXPECT_NE(err.find("'effectsLevel' = '2' (from --set) must be 0 (off) or 1 (on)"), std::string::npos) << err;
  for (const auto& e : Settings::all())
    if (e.name == "effectsLevel") {
      EXPECT_EQ(Settings::rangeText(e), "0 (off) or 1 (on)");
    }
  Settings::restoreDefaults();
  EXPECT_EQ(Settings::narrowRange("effectsLevel", 0, 1, "0 (off) or 1 (on)"), "") << "the default is not checked";
  // This puts the defined range back, and with an empty description the range text is built from
  // the bounds.
  Settings::narrowRange("effectsLevel", 0, 2, "");
  for (const auto& e : Settings::all())
    if (e.name == "effectsLevel") {
      EXPECT_EQ(Settings::rangeText(e), "0 to 2");
    }
}

TEST_F(SettingsTest, AFurtherCheckRefusesValuesFromEverySource) {
  // The check returns the reason for refusing, or an empty string to accept. Searching backwards
  // from position 0 can match only at the start, so this is a prefix test.
  Settings::setCheck("linkPost", [](const std::string& v) { return v.rfind("http://", 0) == 0 ? "needs https" : ""; });
  EXPECT_NE(Settings::load({"", {"TRAMBLE_LINK_POST=http://example.org"}, {}}).find("needs https"), std::string::npos);
  EXPECT_EQ(Settings::load({"", {}, {"linkPost=https://example.org"}}), "");
  // The check would outlive this test, so it is removed.
  Settings::setCheck("linkPost", nullptr);
}

TEST(SettingsNames, EnvironmentNamesSplitCamelCase) {
  // An underscore goes before each inner capital, a dot becomes an underscore too, and the whole
  // name is put in upper case behind the prefix.
  EXPECT_EQ(Settings::environmentName("dataDir"), "TRAMBLE_DATA_DIR");
  EXPECT_EQ(Settings::environmentName("linkGetDataMultiplayer"), "TRAMBLE_LINK_GET_DATA_MULTIPLAYER");
  EXPECT_EQ(Settings::environmentName("save.cipherKey"), "TRAMBLE_SAVE_CIPHER_KEY");
}

}  // namespace
