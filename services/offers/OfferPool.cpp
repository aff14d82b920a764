/*
 * Turns a JSON text into lists of missions and challenges and picks one of each per day. Load
 * reads the file and hands it to Parse, which takes the item names first because each mission
 * refers to one by position. The entry parsers throw at the first broken rule and ParseList turns
 * that into a log line, so a bad entry costs only itself. The record methods work from the day and
 * the list size alone.
 */
#include "services/offers/OfferPool.h"

#include "services/core/Log.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>

namespace services {
namespace {

using nlohmann::json;

// One reward's JSON name, its kind and the range, both ends included, that an amount of it must
// lie in.
struct RewardRule {
  const char* name;
  RewardKind kind;
  std::uint64_t low;
  std::uint64_t high;
};

// The upper bounds keep rewards inside the game's stock limits (ten head
// starts, seven score boosters) so nothing paid is silently capped away.
const RewardRule rewardRules[] = {
    {"coins", RewardKind::coins, 100, 100000},          {"keys", RewardKind::keys, 1, 100},
    {"hoverboards", RewardKind::hoverboards, 1, 100},   {"headStarts", RewardKind::headStarts, 1, 10},
    {"scoreBoosters", RewardKind::scoreBoosters, 1, 7},
};

constexpr std::uint64_t maxMissionCount = 500;
constexpr std::size_t minWordLength = 2;
constexpr std::size_t maxWordLength = 12;

// Thrown for an entry that breaks a rule and caught in ParseList, which logs its text after the
// entry's position.
class EntryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The result refers to the static table, so it stays valid. Names match exactly: "Coins" is
// refused.
const RewardRule& Reward(const json& entry) {
  if (entry.contains("reward") && entry["reward"].is_string()) {
    for (const auto& rule : rewardRules) {
      if (entry["reward"].get<std::string>() == rule.name) return rule;
    }
  }
  throw EntryError("\"reward\" must be one of coins, keys, hoverboards, headStarts, scoreBoosters");
}

std::uint64_t Unsigned(const json& entry, const char* key, std::uint64_t low, std::uint64_t high) {
  // The contains test must come first, since operator[] on a const json is undefined for a missing
  // key. Negative numbers and fractions, even 2.0, are not unsigned and are refused.
  if (!entry.contains(key) || !entry[key].is_number_unsigned())
    throw EntryError(std::string("\"") + key + "\" must be a whole number");
  auto value = entry[key].get<std::uint64_t>();
  if (value < low || value > high)
    throw EntryError(std::string("\"") + key + "\" must lie in " + std::to_string(low) + ".." + std::to_string(high));
  return value;
}

std::string Word(const json& entry) {
  if (!entry.contains("word") || !entry["word"].is_string()) throw EntryError("\"word\" must be text");
  auto word = entry["word"].get<std::string>();
  // all_of is true for an empty word too; it is the length test that refuses it.
  bool letters = std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  if (!letters || word.size() < minWordLength || word.size() > maxWordLength)
    throw EntryError("\"word\" must be 2 to 12 capital Latin letters");
  return word;
}

MissionOffer ParseMission(const json& entry, const std::vector<std::string>& items) {
  if (!entry.is_object()) throw EntryError("not an object");
  auto found = entry.contains("item") && entry["item"].is_string()
                   ? std::find(items.begin(), items.end(), entry["item"].get<std::string>())
                   : items.end();
  if (found == items.end()) throw EntryError("\"item\" must name one of \"missionItems\"");
  MissionOffer offer;
  // The mission keeps the position, not the name: with items "a" and "b", "b" is stored as 1.
  offer.item = static_cast<int>(found - items.begin());
  offer.count = Unsigned(entry, "count", 1, maxMissionCount);
  // The reward is looked up before the amount because its row sets the bounds: 20 is valid for
  // keys but too low for coins.
  const RewardRule& rule = Reward(entry);
  offer.reward = rule.kind;
  offer.amount = Unsigned(entry, "amount", rule.low, rule.high);
  // The game pays coins rounded to hundreds; a pool that offers 250 would show
  // the player a reward it then does not pay.
  if (rule.kind == RewardKind::coins && offer.amount % 100 != 0)
    throw EntryError("a coin \"amount\" must be a multiple of 100");
  return offer;
}

ChallengeOffer ParseChallenge(const json& entry) {
  if (!entry.is_object()) throw EntryError("not an object");
  ChallengeOffer offer;
  offer.word = Word(entry);
  const RewardRule& rule = Reward(entry);
  offer.reward = rule.kind;
  offer.min = Unsigned(entry, "min", rule.low, rule.high);
  offer.max = Unsigned(entry, "max", rule.low, rule.high);
  // Equal bounds are allowed and describe a fixed reward.
  if (offer.min > offer.max) throw EntryError("\"min\" must not exceed \"max\"");
  return offer;
}

std::vector<std::string> ParseItems(const json& root, const std::string& source) {
  std::vector<std::string> items;
  if (!root.contains("missionItems") || !root["missionItems"].is_array()) {
    Log::Line("offers: " + source + " has no \"missionItems\" list; no missions are offered");
    return items;
  }
  for (const auto& item : root["missionItems"]) {
    if (!item.is_string() || item.get<std::string>().empty() ||
        std::find(items.begin(), items.end(), item.get<std::string>()) != items.end()) {
      Log::Line("offers: " + source + ": \"missionItems\" must be distinct names; no missions are offered");
      // Missions store positions in this list, so skipping one bad name would shift all names
      // after it; the whole list is given up instead.
      return {};
    }
    items.push_back(item.get<std::string>());
  }
  return items;
}

template <class Offer, class ParseEntry>
std::vector<Offer> ParseList(const json& root, const char* key, const std::string& source, ParseEntry parse) {
  std::vector<Offer> offers;
  if (!root.contains(key) || !root[key].is_array()) {
    Log::Line("offers: " + source + " has no \"" + key + "\" list");
    return offers;
  }
  // Counts dropped entries too, so the log gives the position in the file. Records number only the
  // kept entries: if [0] is dropped, [1] becomes entry 0.
  std::size_t index = 0;
  for (const auto& entry : root[key]) {
    try {
      offers.push_back(parse(entry));
    } catch (const EntryError& error) {
      Log::Line("offers: " + source + ": " + key + "[" + std::to_string(index) + "] dropped: " + error.what());
    }
    ++index;
  }
  return offers;
}

// Walks the pool with a stride prime to its size: a full cycle before any
// entry repeats, and never the same entry two days running.
std::optional<std::size_t> EntryOfDay(long long day, std::size_t size) {
  // Leaves before the remainders below would divide by zero.
  if (size == 0) return std::nullopt;
  auto n = static_cast<long long>(size);
  // The max covers a single entry, where the product rounds down to 0. For 10 entries the stride
  // starts at 6, which shares the factor 2 with 10, so the loop moves on to 7: days 0, 1, 2 and 3
  // pick entries 0, 7, 4 and 1.
  long long stride = std::max(1LL, n * 618 / 1000);
  while (std::gcd(stride, n) != 1) ++stride;
  // Adding n keeps days before 0 in range: day -1 of 10 entries gives position 9, and 9 * 7 % 10
  // picks entry 3.
  long long position = ((day % n) + n) % n;
  return static_cast<std::size_t>((position * stride) % n);
}

}  // namespace

OfferPool OfferPool::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Line("offers: cannot read " + path + "; no missions or challenges are offered");
    return {};
  }
  std::stringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path);
}

OfferPool OfferPool::Parse(const std::string& jsonText, const std::string& source) {
  OfferPool pool;
  // With exceptions turned off, bad JSON comes back as a discarded value, tested below.
  json root = json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Line("offers: " + source + " is not a JSON object; no missions or challenges are offered");
    return pool;
  }
  pool.missionItems_ = ParseItems(root, source);
  // Without item names every mission would fail, so the list is skipped rather than logged entry
  // by entry. Challenges name no items and are read either way.
  if (!pool.missionItems_.empty()) {
    pool.missions_ = ParseList<MissionOffer>(
        root, "missions", source, [&](const json& entry) { return ParseMission(entry, pool.missionItems_); });
  }
  pool.challenges_ = ParseList<ChallengeOffer>(root, "challenges", source, ParseChallenge);
  return pool;
}

std::optional<std::string> OfferPool::MissionRecord(long long day) const {
  // The stride depends on the number of kept entries, so adding or dropping one can change the
  // pick for any day.
  auto entry = EntryOfDay(day, missions_.size());
  if (!entry) return std::nullopt;
  return missions_[*entry].Record(day, *entry);
}

std::optional<std::string> OfferPool::ChallengeRecord(long long day) const {
  auto entry = EntryOfDay(day, challenges_.size());
  if (!entry) return std::nullopt;
  return challenges_[*entry].Record(day, *entry);
}

}  // namespace services
