#pragma once

#include "services/app/ServiceCounters.h"
#include "services/core/Clock.h"
#include "services/http/ServiceReply.h"
#include "services/http/ServiceRequest.h"
#include "services/offers/OfferPool.h"

namespace services {

// The mission and the challenge of the day, one record each; "null" when the
// pool has none (the game then shows its empty state).
//
// The game rolls its missions over on the player's local date, so it sends
// that date as "day" (YYYY-MM-DD) and gets that day's offer: no player gets
// two offers in one local day or yesterday's again. A date more than a day
// away from the UTC date (no time zone is) and a request without "day" (an
// older game) get the UTC day's offer.
class OfferService {
 public:
  OfferService(const OfferPool& pool, const Clock& clock, ServiceCounters& counters);

  // The day to offer for: the client's "day" when it is a real date within
  // one day of `utcDay`, else `utcDay`.
  static long long OfferDay(const std::optional<std::string>& clientDay, long long utcDay);

  ServiceReply Missions(const ServiceRequest& request);
  ServiceReply Challenge(const ServiceRequest& request);

 private:
  ServiceReply Offer(const ServiceRequest& request, const char* table, const std::optional<std::string>& record);

  const OfferPool& pool_;
  const Clock& clock_;
  ServiceCounters& counters_;
};

}  // namespace services
