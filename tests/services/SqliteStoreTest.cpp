#include "TempFolder.h"

#include "services/store/SqliteStore.h"
#include "services/store/StoreRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace services {
namespace {

PlayerPost Post(int player, std::int64_t score) {
  PlayerPost post;
  post.key = "player-" + std::to_string(player);
  post.name = "Runner " + std::to_string(player);
  post.avatar = "Null";
  post.country = player % 2 ? "DE" : "VN";
  post.score = score;
  post.postedAt = 1'700'000'000 + player;
  return post;
}

// The WAL is copied back into the file off the writer's thread; it must
// still happen, or the WAL grows with every post for as long as the service
// runs (without checkpoints these posts leave it near 100 MB).
TEST(SqliteStoreTest, TheWalStaysBoundedWhilePostsAndReadsGoOn) {
  TempFolder folder;
  const std::string path = folder.File("scores.db");
  constexpr int threads = 4, perThread = 1500;
  {
    SqliteStore store(path, 2, false);
    std::vector<std::thread> posting;
    for (int t = 0; t < threads; ++t)
      posting.emplace_back([&, t] {
        for (int i = 0; i < perThread; ++i) {
          store.Post(Post(t * perThread + i, i));
          if (i % 100 == 0) {
            EXPECT_LE(store.TopOverall(10).size(), 10u);
          }
        }
      });
    for (auto& thread : posting) thread.join();
    EXPECT_EQ(store.CountPlayers(), threads * perThread);
    EXPECT_LT(std::filesystem::file_size(path + "-wal"), 16u << 20);
  }
  SqliteStore reopened(path, 1, false);
  EXPECT_EQ(reopened.CountPlayers(), threads * perThread);
  const auto top = reopened.TopOverall(1);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].score, perThread - 1);
}

}  // namespace
}  // namespace services
