#pragma once
// The mission and challenge records the offer service sends, read strictly:
// a record that fails any rule is no offer (with a log line saying why), so
// a broken service can never start a mission that cannot be finished or
// pay a reward the game has no kind for.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MissionOffer {
  int item = 0;    // index into Modules.listMissions
  int count = 1;   // items to pick up in one run
  int reward = 0;  // reward kind 0..4
  int amount = 0;
};

struct ChallengeOffer {
  std::vector<std::string> letters;
  int reward = 0;
  int min = 0;
  int max = 0;
};

class OfferRecords {
 public:
  static constexpr int rewardKinds = 5;

  // "day;entry;item;count;reward;amount", all numeric fields plain digits,
  // item below `itemKinds`, count at least 1.
  static std::optional<MissionOffer> Mission(std::string_view record, int itemKinds);
  // "day;entry;WORD;reward;min,max": a non-empty word of letters in
  // `placeable`, min <= max.
  static std::optional<ChallengeOffer> Challenge(std::string_view record, std::string_view placeable);
  // True when the reply means "no offer" without being broken.
  static bool IsNoOffer(std::string_view reply);
};
