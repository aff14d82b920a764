// What the game reads back from the score and offer services: a score list
// (part "list"), a mission record (part "mission") and a challenge record
// (part "challenge"). Whatever arrives, a row's score is the number its text
// says, and an offer the game accepts is one it can lay out and finish.
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "fuzz/FuzzInput.h"
#include "game/missions/OfferRecords.h"
#include "game/online/ScoreRows.h"

namespace {

constexpr int itemKinds = 12;
constexpr std::string_view placeable = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

void Require(bool ok) {
  if (!ok) std::abort();
}

void CheckList(std::string_view reply) {
  int lastLine = -1;
  for (const ScoreRow& row : ScoreRows::Parse(reply)) {
    Require(row.line > lastLine);
    lastLine = row.line;
    Require(!row.scoreText.empty());
    std::int64_t value = -1;
    const auto [end, error] = std::from_chars(row.scoreText.data(), row.scoreText.data() + row.scoreText.size(), value);
    Require(error == std::errc() && end == row.scoreText.data() + row.scoreText.size() && value == row.score);
    Require(row.name.find(';') == std::string::npos && row.name.find('\n') == std::string::npos);
  }
}

void CheckMission(std::string_view record) {
  if (const auto offer = OfferRecords::Mission(record, itemKinds)) {
    Require(offer->item >= 0 && offer->item < itemKinds);
    Require(offer->count >= 1);
    Require(offer->reward >= 0 && offer->reward < OfferRecords::rewardKinds);
    Require(offer->amount >= 0);
  }
}

void CheckChallenge(std::string_view record) {
  if (const auto offer = OfferRecords::Challenge(record, placeable)) {
    Require(!offer->letters.empty());
    for (const std::string& letter : offer->letters) {
      Require(letter.size() == 1 && placeable.find(letter[0]) != std::string_view::npos);
    }
    Require(offer->reward >= 0 && offer->reward < OfferRecords::rewardKinds);
    Require(offer->min <= offer->max);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const fuzz::Part& part : fuzz::SplitParts(data, size)) {
    if (part.name == "mission") {
      CheckMission(part.text);
    } else if (part.name == "challenge") {
      CheckChallenge(part.text);
    } else {
      CheckList(part.text);
    }
  }
  return 0;
}
