// A player's progress when the game is killed in the middle of saving.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/progression/ModulesSave.h"
#include "game/progression/SaveLoadData.h"
#include "game/state/Modules.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/ResetProcess.h"

namespace {

using engine::platform::Platform;

// The child saves coins and keys as fast as it can and reports each value
// once its save routines have returned; the parent kills it mid-burst.
[[noreturn]] void SaveBurst(const std::filesystem::path& folder, int report) {
  engine::setLogQuiet(true);
  Platform::install(std::make_unique<Platform>(folder));
  SaveLoadData::khoaBiMat = "abcde";
  for (int i = 1; i < 1'000'000; ++i) {
    Modules::totalCoin = i;
    Modules::totalKey = i;
    ModulesSave::SaveCoin();
    ModulesSave::SaveKey();
    if (::write(report, &i, sizeof i) != sizeof i) break;
  }
  ::_exit(0);
}

TEST(SaveCrashTest, AKillDuringABurstOfSavesLosesNothingCommitted) {
  engine::testing::TempFolder folder;
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    SaveBurst(folder.path(), pipeEnds[1]);
  }
  ::close(pipeEnds[1]);

  int last = 0, value = 0;
  while (last < 300 && ::read(pipeEnds[0], &value, sizeof value) == sizeof value) last = value;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  while (::read(pipeEnds[0], &value, sizeof value) == sizeof value) last = value;
  ::close(pipeEnds[0]);
  ASSERT_GE(last, 300);

  Platform::install(std::make_unique<Platform>(folder.path()));
  SaveLoadData::khoaBiMat = "abcde";
  std::string coins = SaveLoadData::LoadData("SaveCoin", true);
  std::string keys = SaveLoadData::LoadData("SaveKey", true);
  tramble::testing::ResetProcess();

  ASSERT_FALSE(coins.empty()) << "the last coin save must still verify";
  ASSERT_FALSE(keys.empty()) << "the last key save must still verify";
  // Each value is the last one reported, or the one being saved at the kill.
  EXPECT_GE(std::stoi(coins), last);
  EXPECT_LE(std::stoi(coins), last + 1);
  EXPECT_GE(std::stoi(keys), last);
  EXPECT_LE(std::stoi(keys), std::stoi(coins));
}

}  // namespace
