#pragma once

#include "services/store/StoreRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

// Players' records and avatar pictures. Every method is safe to call from many
// threads at once and throws StoreError when the database fails; a write that
// returns has been committed.
class ScoreStore {
 public:
  virtual ~ScoreStore() = default;

  virtual std::string BackendName() const = 0;

  // Keeps one record per player: the latest name, picture and country, a best
  // score that only rises and race counters that add up.
  virtual void Post(const PlayerPost& post) = 0;
  virtual std::optional<PlayerStanding> Find(const std::string& key) = 0;

  // Best first; equal scores in the order they were reached.
  virtual std::vector<RankRow> TopOfCountry(const std::string& country, int limit) = 0;
  virtual std::vector<RankRow> TopOverall(int limit) = 0;
  virtual std::int64_t CountPlayers() = 0;

  virtual void PutPicture(const std::string& name, const StoredPicture& picture) = 0;
  virtual std::optional<StoredPicture> GetPicture(const std::string& name) = 0;
  virtual std::int64_t CountPictures() = 0;

  // A cheap round trip for the health check.
  virtual bool Ping() = 0;
};

}  // namespace services
