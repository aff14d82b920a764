#include "services/app/OfferService.h"

#include "services/core/Log.h"

namespace services {

OfferService::OfferService(const OfferPool& pool, const Clock& clock, ServiceCounters& counters)
    : pool_(pool), clock_(clock), counters_(counters) {}

ServiceReply OfferService::Offer(const ServiceRequest& request, const char* table,
                                 const std::optional<std::string>& record) {
  if (request.fields.Single("table") != std::string(table)) {
    counters_.refused++;
    Log::Line(std::string("offer refused: \"table\" is not ") + table + " from " + request.client);
    return ServiceReply::Text(400, "null");
  }
  return ServiceReply::Text(200, record.value_or("null"));
}

ServiceReply OfferService::Missions(const ServiceRequest& request) {
  return Offer(request, "MissionsQeld", pool_.MissionRecord(clock_.DayNumber()));
}

ServiceReply OfferService::Challenge(const ServiceRequest& request) {
  return Offer(request, "ChallengeQeld", pool_.ChallengeRecord(clock_.DayNumber()));
}

}  // namespace services
