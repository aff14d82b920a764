#pragma once

#include "services/app/OfferService.h"
#include "services/app/PictureService.h"
#include "services/app/ScoreService.h"
#include "services/app/ServiceCounters.h"
#include "services/app/StatusService.h"
#include "services/http/RateLimiter.h"

#include <optional>

namespace services {

struct AppOptions {
  int listCap = 100;
  double rate = 20;   // requests per second per client; 0 = unlimited
  double burst = 60;  // a ranking list brings up to 30 picture downloads at once
  std::string baseUrl = "http://127.0.0.1:8080";
};

// Routes requests to the services and turns every failure into the refusal the
// game expects on that route, so nothing ever reads as success by accident.
class ServiceApp {
 public:
  ServiceApp(ScoreStore& store, const OfferPool& pool, const Clock& clock, const AppOptions& options);

  // Asked before a request's body is read: a reply here refuses it.
  std::optional<ServiceReply> Admit(const std::string& client, const std::string& path);
  ServiceReply Handle(const ServiceRequest& request);
  // A refusal in the route's own terms, for failures outside the handlers
  // (oversized or unreadable requests).
  static ServiceReply Refusal(const std::string& path, int status, const std::string& reason);

  // The address the game reaches the service at, once the port is bound.
  void SetBaseUrl(const std::string& baseUrl) { status_.SetBaseUrl(baseUrl); }
  PictureService& Pictures() { return pictures_; }
  const ServiceCounters& Counters() const { return counters_; }

 private:
  ServiceReply Route(const ServiceRequest& request);

  ServiceCounters counters_;
  RateLimiter limiter_;
  ScoreService scores_;
  OfferService offers_;
  PictureService pictures_;
  StatusService status_;
};

}  // namespace services
