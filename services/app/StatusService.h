/*
 * Declares the health and status replies; the object holds references to the store, pool, clock
 * and counters, which must outlive it.
 */
#pragma once

#include "services/app/ServiceCounters.h"
#include "services/core/Clock.h"
#include "services/http/ServiceReply.h"
#include "services/offers/OfferPool.h"
#include "services/store/ScoreStore.h"

#include <chrono>
#include <string>

namespace services {

// The health check for load balancers and a small page for people.
class StatusService {
 public:
  StatusService(ScoreStore& store, const OfferPool& pool, const Clock& clock, const ServiceCounters& counters,
                std::string baseUrl);

  // Replaces the string without a lock, so call it before requests are served, as Serve does.
  void SetBaseUrl(std::string baseUrl) { baseUrl_ = std::move(baseUrl); }
  ServiceReply Health();
  ServiceReply Page();

 private:
  ScoreStore& store_;
  const OfferPool& pool_;
  const Clock& clock_;
  const ServiceCounters& counters_;
  std::string baseUrl_;
  // Uptime counts from construction, on a clock that changes to the system time do not move.
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace services
