// The game's own command line: what a careless or hostile caller types.
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

struct Refused {
  std::vector<std::string> args;
  // A part of the expected message, not the whole of it.
  const char* mentions;
};

class RefusedOptionTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedOptionTest, IsRefusedWithAMessage) {
  AppOptions o = ParseAppOptions(GetParam().args);
  // An option wrongly accepted fails here too, since an empty error contains none of these texts.
  EXPECT_NE(o.error.find(GetParam().mentions), std::string::npos) << o.error;
}

// Covers values that are not finite, negative, fractional, too large, empty or absent. 5184001 is
// one more than the largest frame count accepted in the test below.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedOptionTest,
    ::testing::Values(Refused{{"--seconds", "inf"}, "--seconds"}, Refused{{"--seconds", "nan"}, "--seconds"},
                      Refused{{"--seconds", "1e10"}, "--seconds"}, Refused{{"--seconds", "-1"}, "--seconds"},
                      Refused{{"--seconds", "2s"}, "--seconds"}, Refused{{"--frames", "1e10"}, "--frames"},
                      Refused{{"--frames", "inf"}, "--frames"}, Refused{{"--frames", "nan"}, "--frames"},
                      Refused{{"--frames", "2.5"}, "--frames"}, Refused{{"--frames", "5184001"}, "--frames"},
                      Refused{{"--seed", "1e30"}, "--seed"}, Refused{{"--seed", "-3"}, "--seed"},
                      Refused{{"--data-dir", ""}, "setting 'dataDir'"}, Refused{{"--frames"}, "needs a value"},
                      Refused{{"--race", "Red;Line"}, "--race expects"}, Refused{{"--race", ""}, "--race expects"},
                      Refused{{"--race-name", std::string(25, 'x')}, "--race-name expects"}),
    [](const auto& info) {
      // Test names must be unique and hold only letters, digits and underscores. The index keeps
      // them apart when different characters all turn into '_': "--seconds", "-1" at index 3
      // becomes "3__seconds_1".
      std::string name = std::to_string(info.index);
      for (const std::string& arg : info.param.args)
        for (char c : arg) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(AppOptionsTest, TakesTheLargestValuesWhole) {
  AppOptions o = ParseAppOptions({"--seconds", "86400", "--frames", "5184000", "--seed", "18446744073709551615"});
  ASSERT_EQ(o.error, "");
  EXPECT_EQ(o.seconds, 86400.f);
  EXPECT_EQ(o.frames, 5184000);
  // The largest 64-bit value catches a parser that goes through a double, which would round it up
  // to 2^64.
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_TRUE(o.seedGiven);
  AppOptions small = ParseAppOptions({"--seconds", "0.5", "--frames", "0", "--data-dir", "/tmp/x"});
  ASSERT_EQ(small.error, "");
  EXPECT_EQ(small.seconds, 0.5f);
  EXPECT_EQ(small.frames, 0);
  // Tells a seed left out from one that was typed.
  EXPECT_FALSE(small.seedGiven);
  // The folder is passed on as a dataDir setting, which is why the refusal above names 'dataDir'
  // and not the option.
  EXPECT_EQ(small.sets, std::vector<std::string>{"dataDir=/tmp/x"});
}

}  // namespace
