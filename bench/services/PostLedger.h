#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

// What the service has acknowledged, kept by the load client so that the
// database can be checked afterwards: the store keeps one row per player with
// a best score that only rises and wins that add up, so the sum of each
// player's highest acknowledged score and the sum of acknowledged wins are
// what the table must hold once every post was answered.
class PostLedger {
 public:
  void Acknowledged(const std::string& player, std::int64_t score, std::int64_t wins);
  void Merge(const PostLedger& other);

  std::uint64_t posts() const { return posts_; }
  std::uint64_t players() const { return best_.size(); }
  std::int64_t winsSum() const { return wins_; }
  std::int64_t bestSum() const;

 private:
  std::unordered_map<std::string, std::int64_t> best_;
  std::uint64_t posts_ = 0;
  std::int64_t wins_ = 0;
};
