/*
 * Writes the semicolon-separated records. Five keys for 40 of item 1, as entry 3 on day 20000,
 * read "20000;3;1;40;1;5"; the reward kind is written as its number.
 */
#include "services/offers/OfferRecords.h"

namespace services {

std::string MissionOffer::Record(long long day, std::size_t entry) const {
  return std::to_string(day) + ";" + std::to_string(entry) + ";" + std::to_string(item) + ";" + std::to_string(count) +
         ";" + std::to_string(static_cast<int>(reward)) + ";" + std::to_string(amount);
}

std::string ChallengeOffer::Record(long long day, std::size_t entry) const {
  return std::to_string(day) + ";" + std::to_string(entry) + ";" + word + ";" +
         std::to_string(static_cast<int>(reward)) + ";" + std::to_string(min) + "," + std::to_string(max);
}

}  // namespace services
