/*
 * Feeds argument lists to RoomSettings::Parse and checks the three things it hands back: the
 * returned bool, the filled RoomOptions and the error text. A refusal is a false return with a
 * reason that names the option at fault or what is lacking.
 */
#include "services/room/RoomSettings.h"

#include <gtest/gtest.h>

namespace services {
namespace {

TEST(RoomSettingsTest, ReadsBothOptionFormsAndTheFlag) {
  RoomOptions options;
  std::string error;
  ASSERT_TRUE(RoomSettings::Parse(
      {"--port=0", "--race-seconds", "7.5", "--max-frame", "4096", "--host", "0.0.0.0", "--allow-plain-ws"}, options,
      error))
      << error;
  EXPECT_EQ(options.port, 0);
  EXPECT_DOUBLE_EQ(options.raceSeconds, 7.5);
  EXPECT_EQ(options.maxFrame, 4096u);
  EXPECT_TRUE(options.allowPlainWs);
  EXPECT_FALSE(options.help);
}

TEST(RoomSettingsTest, RefusesWhatWouldRunUnsafelyOrWrongly) {
  struct Case {
    const char* label;
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {"unknown option", {"--colour", "red"}, "unknown option --colour"},
      {"missing value", {"--port"}, "--port needs a value"},
      {"port out of range", {"--port", "70000"}, "bad value for --port"},
      {"race time not finite", {"--race-seconds", "inf"}, "bad value for --race-seconds"},
      {"race time not a number", {"--race-seconds=nan"}, "bad value for --race-seconds"},
      {"race time too short", {"--race-seconds", "1"}, "bad value for --race-seconds"},
      {"frame cap with a unit", {"--max-frame", "8k"}, "bad value for --max-frame"},
      {"empty host", {"--host="}, "bad value for --host"},
      {"public address without TLS in front", {"--host", "0.0.0.0"}, "needs TLS"},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so that a message left by one case cannot satisfy the next.
    RoomOptions options;
    std::string error;
    EXPECT_FALSE(RoomSettings::Parse(c.args, options, error)) << c.label;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.label << ": " << error;
  }
}

TEST(RoomSettingsTest, HelpStopsTheReading) {
  RoomOptions options;
  std::string error;
  // --no-such would be refused as an unknown option were it read, so a true result shows that
  // parsing ended at --help.
  EXPECT_TRUE(RoomSettings::Parse({"--help", "--no-such"}, options, error));
  EXPECT_TRUE(options.help);
}

}  // namespace
}  // namespace services
