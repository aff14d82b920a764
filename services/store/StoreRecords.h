#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace services {

// One post of a player's record, already validated.
struct PlayerPost {
  std::string key;  // PlayerKey hex
  std::string name;
  std::string avatar;   // picture address or "Null"
  std::string country;  // two letters or "Null"
  std::int64_t score = 0;
  std::int64_t win = 0;
  std::int64_t lose = 0;
  std::int64_t fail = 0;
  std::int64_t postedAt = 0;  // seconds since the epoch
};

// What the store keeps per player.
struct PlayerStanding {
  std::string name;
  std::string avatar;
  std::string country;
  std::int64_t best = 0;
  std::int64_t wins = 0;
  std::int64_t losses = 0;
  std::int64_t fails = 0;
};

struct RankRow {
  std::string name;
  std::string avatar;
  std::int64_t score = 0;
};

struct StoredPicture {
  std::string contentType;
  std::string bytes;
};

// The database failed; the request is refused and nothing is reported as done.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace services
