// The game finds its level data the way an installed copy and a build tree
// both need: a setting first, then beside the binary, then the source tree.
#include "game/content/track/TrackDataFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// Each test gets an empty prefix/bin in a temporary folder. The process id in its name keeps test
// runs at the same time apart, and SetUp clears whatever an earlier process with the same id left
// behind.
class TrackDataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tramble-trackdata-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "prefix" / "bin");
  }
  void TearDown() override { fs::remove_all(root); }

  // A folder counts as holding data once it has a track.json; its content is not read here. The
  // stream is a temporary, so the file is closed before Find looks for it. The path returned is
  // resolved because the temporary folder may itself be reached through a symbolic link.
  fs::path withData(const fs::path& relative) {
    fs::create_directories(root / relative);
    std::ofstream(root / relative / "track.json") << "{}";
    return fs::weakly_canonical(root / relative);
  }

  fs::path root;
};

// Both places hold data, so only the order of the search decides.
TEST_F(TrackDataFolderTest, SettingWinsWhenItHoldsData) {
  withData("prefix/share/tramble/track");
  const fs::path own = withData("mine");
  EXPECT_EQ(TrackDataFolder::Find((root / "mine").string(), root / "prefix" / "bin"), own);
}

TEST_F(TrackDataFolderTest, SettingWithoutDataIsLoggedAndTheInstalledCopyUsed) {
  const fs::path installed = withData("prefix/share/tramble/track");
  fs::create_directories(root / "empty");
  engine::LogCapture log;
  EXPECT_EQ(TrackDataFolder::Find((root / "empty").string(), root / "prefix" / "bin"), installed);
  EXPECT_TRUE(log.contains("holds no track.json"));
}

TEST_F(TrackDataFolderTest, InstalledLayoutsBesideTheBinary) {
  struct Case {
    const char* layout;
  } cases[] = {{"prefix/share/tramble/track"}, {"prefix/bin/track"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    // Removes the layout of the round before, which would otherwise still be found and hide a
    // failure.
    fs::remove_all(root / "prefix");
    fs::create_directories(root / "prefix" / "bin");
    const fs::path expected = withData(c.layout);
    EXPECT_EQ(TrackDataFolder::Find("", root / "prefix" / "bin"), expected);
  }
}

TEST_F(TrackDataFolderTest, NothingBesideTheBinaryFallsBackToTheSourceTree) {
  EXPECT_EQ(TrackDataFolder::Find("", root / "prefix" / "bin"), fs::weakly_canonical(TrackDataFolder::SourceFolder()));
  // An empty path stands for a binary whose folder is not known.
  EXPECT_EQ(TrackDataFolder::Find("", fs::path()), fs::weakly_canonical(TrackDataFolder::SourceFolder()));
}

}  // namespace
