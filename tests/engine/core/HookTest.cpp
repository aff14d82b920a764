/*
 * Typed hooks answer with a neutral value while empty and forward to their owner's function once
 * filled, and these cases check both along with the registry that finds hooks by name. Each case
 * builds local hooks under names of its own, calls them and reads the captured log. An empty hook
 * reports itself once, so the cases count exact log lines or use a second hook where they need a
 * second report.
 */
#include "engine/core/Hook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/ResetProcess.h"

namespace {

using engine::Hook;
using engine::HookRegistry;

class HookTest : public ::testing::Test {
 protected:
  void SetUp() override { tramble::testing::ResetProcess(); }
  void TearDown() override { tramble::testing::ResetProcess(); }
};

TEST_F(HookTest, AnEmptyHookAnswersNeutrallyAndSaysSoOnce) {
  Hook<int(int)> twice{"Test.Twice"};
  Hook<std::optional<std::string>()> where{"Test.Where"};
  engine::LogCapture log;
  EXPECT_EQ(twice(4), 0);
  EXPECT_EQ(twice(5), 0);
  // Neutral depends on the return type: 0 for int, an empty optional here.
  EXPECT_FALSE(where().has_value());
  int said = 0;
  for (const auto& l : log.lines()) said += l == "not built yet: Test.Twice";
  EXPECT_EQ(said, 1);
  EXPECT_TRUE(log.contains("not built yet: Test.Where"));
}

// A player's terminal stays clear of parts not built yet; --verbose shows them.
TEST_F(HookTest, AnEmptyHookSpeaksOnlyAtDebugLevel) {
  // Two hooks are needed, because quiet has spent its one report before verbose goes on.
  Hook<void()> quiet{"Test.Quiet"}, loud{"Test.Loud"};
  engine::LogCapture log;
  ::testing::internal::CaptureStderr();
  quiet();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(log.contains("not built yet: Test.Quiet")) << "still in the debug log";
  engine::setLogVerbose(true);
  ::testing::internal::CaptureStderr();
  loud();
  const std::string shown = ::testing::internal::GetCapturedStderr();
  // The flag outlives the case, so it is put back here.
  engine::setLogVerbose(false);
  EXPECT_EQ(shown, "not built yet: Test.Loud\n");
}

TEST_F(HookTest, AFilledHookCallsItsOwnerWithTheArguments) {
  Hook<void(std::string&, int)> append{"Test.Append"};
  // The string is taken by reference, so the change reaches the caller: "x" becomes "x7".
  append.fill([](std::string& s, int n) { s += std::to_string(n); });
  std::string s = "x";
  engine::LogCapture log;
  append(s, 7);
  EXPECT_EQ(s, "x7");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(HookTest, TheRegistryListsEmptiesAndForgets) {
  Hook<void()> a{"Test.A"};
  {
    Hook<void()> b{"Test.B"};
    b.fill([] {});
    // Passing true lists only the hooks that are still empty.
    auto empty = HookRegistry::names(true);
    EXPECT_NE(std::find(empty.begin(), empty.end(), "Test.A"), empty.end());
    EXPECT_EQ(std::find(empty.begin(), empty.end(), "Test.B"), empty.end());
    HookRegistry::clearAll();
    EXPECT_FALSE(b.filled());
  }
  // A hook that is gone is gone from the list.
  auto all = HookRegistry::names();
  EXPECT_EQ(std::find(all.begin(), all.end(), "Test.B"), all.end());
  EXPECT_NE(HookRegistry::find("Test.A"), nullptr);

  engine::LogCapture log;
  a();
  // This clears the memory of reported hooks, so the next call logs again: 1 + 1 = 2.
  HookRegistry::forgetLogged();
  a();
  int said = 0;
  for (const auto& l : log.lines()) said += l == "not built yet: Test.A";
  EXPECT_EQ(said, 2);
}

}  // namespace
