#pragma once

#include "services/offers/OfferRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

// The missions and challenges on offer, read from a JSON file. Each day picks
// one of each by the date alone, so every player and every service process
// offers the same on the same day, and a different one the next day.
class OfferPool {
 public:
  // A file that cannot be read or parsed gives an empty pool (no offers) and a
  // log line; single entries that break the game's rules are dropped, each
  // with its own log line.
  static OfferPool Load(const std::string& path);
  static OfferPool Parse(const std::string& jsonText, const std::string& source);

  std::optional<std::string> MissionRecord(long long day) const;
  std::optional<std::string> ChallengeRecord(long long day) const;

  const std::vector<MissionOffer>& Missions() const { return missions_; }
  const std::vector<ChallengeOffer>& Challenges() const { return challenges_; }
  const std::vector<std::string>& MissionItems() const { return missionItems_; }

 private:
  std::vector<std::string> missionItems_;
  std::vector<MissionOffer> missions_;
  std::vector<ChallengeOffer> challenges_;
};

}  // namespace services
