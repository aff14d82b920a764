#pragma once

#include "services/app/ServiceCounters.h"
#include "services/core/Clock.h"
#include "services/http/ServiceReply.h"
#include "services/http/ServiceRequest.h"
#include "services/offers/OfferPool.h"

namespace services {

// The mission and the challenge of the day, one record each; "null" when the
// pool has none (the game then shows its empty state).
class OfferService {
 public:
  OfferService(const OfferPool& pool, const Clock& clock, ServiceCounters& counters);

  ServiceReply Missions(const ServiceRequest& request);
  ServiceReply Challenge(const ServiceRequest& request);

 private:
  ServiceReply Offer(const ServiceRequest& request, const char* table, const std::optional<std::string>& record);

  const OfferPool& pool_;
  const Clock& clock_;
  ServiceCounters& counters_;
};

}  // namespace services
