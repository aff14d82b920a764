#pragma once

#include "services/store/ConnectionPool.h"
#include "services/store/ScoreStore.h"
#include "services/store/SqliteCheckpointer.h"
#include "services/store/SqliteConnection.h"
#include "services/store/SqliteWriter.h"

#include <memory>

namespace services {

// The embedded default: one file in WAL mode. Writes go through one connection
// on one thread, in turn (SQLite takes one writer at a time anyway, and our own
// queue is cheaper than its busy retries); reads run side by side; the WAL is
// copied back into the file on a third thread (SqliteCheckpointer).
class SqliteStore final : public ScoreStore {
 public:
  // fullSync: every commit reaches the disk before the reply (survives power
  // loss); otherwise only the WAL's checkpoints are synced (survives a crash).
  SqliteStore(const std::string& path, int readers, bool fullSync);

  std::string BackendName() const override { return "sqlite"; }
  void Post(const PlayerPost& post) override;
  std::optional<PlayerStanding> Find(const std::string& key) override;
  std::vector<RankRow> TopOfCountry(const std::string& country, int limit) override;
  std::vector<RankRow> TopOverall(int limit) override;
  std::int64_t CountPlayers() override;
  void PutPicture(const std::string& name, const StoredPicture& picture) override;
  std::optional<StoredPicture> GetPicture(const std::string& name) override;
  std::int64_t CountPictures() override;
  bool Ping() override;

 private:
  std::unique_ptr<SqliteConnection> Connect(bool fullSync);
  std::int64_t Count(const std::string& sql);

  std::string path_;
  ConnectionPool<SqliteConnection> readers_;
  std::unique_ptr<SqliteCheckpointer> checkpointer_;
  std::unique_ptr<SqliteWriter> writer_;
};

}  // namespace services
