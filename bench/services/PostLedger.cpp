/*
 * Keeps the highest score per player beside running totals of posts and wins, from single replies
 * or from another ledger.
 */
#include "PostLedger.h"

#include <algorithm>

void PostLedger::Acknowledged(const std::string& player, std::int64_t score, std::int64_t wins) {
  // An existing score is left alone here, so 50 after 80 keeps 80.
  auto [entry, added] = best_.try_emplace(player, score);
  if (!added) entry->second = std::max(entry->second, score);
  ++posts_;
  wins_ += wins;
}

void PostLedger::Merge(const PostLedger& other) {
  for (const auto& [player, score] : other.best_) {
    auto [entry, added] = best_.try_emplace(player, score);
    if (!added) entry->second = std::max(entry->second, score);
  }
  posts_ += other.posts_;
  wins_ += other.wins_;
}

std::int64_t PostLedger::bestSum() const {
  std::int64_t sum = 0;
  for (const auto& [player, score] : best_) sum += score;
  return sum;
}
