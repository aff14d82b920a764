#pragma once

#include "services/store/ConnectionPool.h"
#include "services/store/PgConnection.h"
#include "services/store/ScoreStore.h"

namespace services {

// For deployments that outgrow one machine: several service processes share one
// PostgreSQL database. Every statement is prepared and gets its values bound.
class PostgresStore final : public ScoreStore {
 public:
  PostgresStore(const std::string& conninfo, int connections);

  std::string BackendName() const override { return "postgresql"; }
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
  std::vector<RankRow> Rows(const std::string& statement, const std::vector<PgParam>& params);

  ConnectionPool<PgConnection> pool_;
};

}  // namespace services
