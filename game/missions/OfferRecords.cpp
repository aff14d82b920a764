/*
 * Turns the service's semicolon-separated text into mission and challenge offers. Split cuts the
 * fields, Digits reads the numbers, and each broken rule leaves through Refuse, which logs the
 * reason and returns nothing. A caller therefore gets a complete offer or none, never a partly
 * filled one.
 */
#include "game/missions/OfferRecords.h"

#include "engine/core/Log.h"

namespace {

// Empty parts are kept, so the field counts below are exact: "a;;b" gives three parts and an empty
// text gives one. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Plain digits of a value that fits an int comfortably.
std::optional<int> Digits(std::string_view text) {
  // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
  // overflow. Signs and spaces are refused, while leading zeros pass: "007" is 7.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The template argument names the offer type, because it cannot be deduced from the two texts.
template <class T>
std::optional<T> Refuse(const char* what, std::string_view why) {
  engine::log(what, " offer refused: ", why);
  return std::nullopt;
}

}  // namespace

bool OfferRecords::IsNoOffer(std::string_view reply) { return reply.empty() || reply == "null"; }

std::optional<MissionOffer> OfferRecords::Mission(std::string_view record, int itemKinds) {
  auto fields = Split(record, ';');
  if (fields.size() != 6) return Refuse<MissionOffer>("mission", "not six fields");
  std::optional<int> values[4];
  // Day and entry, the first two fields, are not checked. "d;e;2;10;1;500" gives item 2, count 10,
  // reward 1 and amount 500.
  for (int i = 0; i < 4; ++i)
    if (!(values[i] = Digits(fields[2 + i]))) return Refuse<MissionOffer>("mission", "a field is not plain digits");
  MissionOffer offer{*values[0], *values[1], *values[2], *values[3]};
  // Digits never yields a negative number, so checking the upper bound is enough here and for the
  // reward.
  if (offer.item >= itemKinds) return Refuse<MissionOffer>("mission", "unknown item kind");
  if (offer.count < 1) return Refuse<MissionOffer>("mission", "count below 1");
  if (offer.reward >= rewardKinds) return Refuse<MissionOffer>("mission", "unknown reward kind");
  return offer;
}

std::optional<ChallengeOffer> OfferRecords::Challenge(std::string_view record, std::string_view placeable) {
  auto fields = Split(record, ';');
  if (fields.size() != 5) return Refuse<ChallengeOffer>("challenge", "not five fields");
  ChallengeOffer offer;
  if (fields[2].empty()) return Refuse<ChallengeOffer>("challenge", "empty word");
  for (char c : fields[2]) {
    if (placeable.find(c) == std::string_view::npos)
      return Refuse<ChallengeOffer>("challenge", "a letter the track cannot place");
    // One string per character, repeats included: "ABBA" becomes four letters to collect.
    offer.letters.emplace_back(1, c);
  }
  std::optional<int> reward = Digits(fields[3]);
  if (!reward || *reward >= rewardKinds) return Refuse<ChallengeOffer>("challenge", "unknown reward kind");
  auto range = Split(fields[4], ',');
  // A range without exactly two parts leaves both ends empty and is refused below. "100,300"
  // passes, "300,100" does not, and equal ends are allowed.
  std::optional<int> low = range.size() == 2 ? Digits(range[0]) : std::nullopt;
  std::optional<int> high = range.size() == 2 ? Digits(range[1]) : std::nullopt;
  if (!low || !high || *low > *high) return Refuse<ChallengeOffer>("challenge", "reward range is not min,max");
  offer.reward = *reward;
  offer.min = *low;
  offer.max = *high;
  return offer;
}
