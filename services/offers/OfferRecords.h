#pragma once

#include <cstdint>
#include <string>

namespace services {

// Reward kinds as the game numbers them.
enum class RewardKind { coins = 0, keys = 1, hoverboards = 2, headStarts = 3, scoreBoosters = 4 };

// Pick up `count` mission items of kind `item` in one run.
struct MissionOffer {
  int item = 0;
  std::uint64_t count = 1;
  RewardKind reward = RewardKind::coins;
  std::uint64_t amount = 100;

  // "day;entry;item;count;reward;amount". The day in field 0 makes every
  // day's record differ from the one the player completed yesterday.
  std::string Record(long long day, std::size_t entry) const;
};

// Spell `word` in one run; the reward is drawn from min (included) to max.
struct ChallengeOffer {
  std::string word;
  RewardKind reward = RewardKind::coins;
  std::uint64_t min = 100;
  std::uint64_t max = 100;

  // "day;entry;WORD;reward;min,max".
  std::string Record(long long day, std::size_t entry) const;
};

}  // namespace services
