#pragma once

#include "services/store/ScoreStore.h"

namespace services {

// A store that hands every call to another; a test overrides the calls it
// wants to hold up or fail.
class DelegatingStore : public ScoreStore {
 public:
  explicit DelegatingStore(ScoreStore& inner) : inner_(inner) {}

  std::string BackendName() const override { return inner_.BackendName(); }
  void Post(const PlayerPost& post) override { inner_.Post(post); }
  std::optional<PlayerStanding> Find(const std::string& key) override { return inner_.Find(key); }
  std::vector<RankRow> TopOfCountry(const std::string& c, int limit) override { return inner_.TopOfCountry(c, limit); }
  std::vector<RankRow> TopOverall(int limit) override { return inner_.TopOverall(limit); }
  std::int64_t CountPlayers() override { return inner_.CountPlayers(); }
  void PutPicture(const std::string& name, const StoredPicture& p) override { inner_.PutPicture(name, p); }
  std::optional<StoredPicture> GetPicture(const std::string& name) override { return inner_.GetPicture(name); }
  std::int64_t CountPictures() override { return inner_.CountPictures(); }
  bool Ping() override { return inner_.Ping(); }

 protected:
  ScoreStore& inner_;
};

}  // namespace services
