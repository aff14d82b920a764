/*
 * Answers requests for the daily mission and challenge. Both handlers settle the day with
 * OfferDay, fetch that day's record from the pool and pass it to Offer, which checks the table
 * name and builds the reply.
 */
#include "services/app/OfferService.h"

#include <chrono>
#include <cstdlib>

#include "services/core/Log.h"

namespace services {

namespace {

// "YYYY-MM-DD" as days since 1970-01-01, or nothing.
std::optional<long long> ParseDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Only digits may reach atoi, so signs and spaces are ruled out here.
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  const std::chrono::year_month_day date{
      std::chrono::year(std::atoi(text.substr(0, 4).c_str())),
      std::chrono::month(static_cast<unsigned>(std::atoi(text.substr(5, 2).c_str()))),
      std::chrono::day(static_cast<unsigned>(std::atoi(text.substr(8, 2).c_str())))};
  // Turns down dates that do not exist, such as 2023-02-30.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date).time_since_epoch().count();
}

}  // namespace

long long OfferService::OfferDay(const std::optional<std::string>& clientDay, long long utcDay) {
  if (!clientDay) return utcDay;
  std::optional<long long> day = ParseDate(*clientDay);
  // For UTC day 20000 the days 19999 to 20001 are accepted; anything else falls back to 20000.
  if (!day || *day < utcDay - 1 || *day > utcDay + 1) return utcDay;
  return *day;
}

OfferService::OfferService(const OfferPool& pool, const Clock& clock, ServiceCounters& counters)
    : pool_(pool), clock_(clock), counters_(counters) {}

ServiceReply OfferService::Offer(const ServiceRequest& request, const char* table,
                                 const std::optional<std::string>& record) {
  // A missing "table" compares unequal too and is refused. The body is "null" here as for an empty
  // day; only the status tells them apart.
  if (request.fields.Single("table") != std::string(table)) {
    counters_.refused++;
    Log::Line(std::string("offer refused: \"table\" is not ") + table + " from " + request.client);
    return ServiceReply::Text(400, "null");
  }
  return ServiceReply::Text(200, record.value_or("null"));
}

ServiceReply OfferService::Missions(const ServiceRequest& request) {
  return Offer(request, "MissionsQeld",
               pool_.MissionRecord(OfferDay(request.fields.Single("day"), clock_.DayNumber())));
}

ServiceReply OfferService::Challenge(const ServiceRequest& request) {
  return Offer(request, "ChallengeQeld",
               pool_.ChallengeRecord(OfferDay(request.fields.Single("day"), clock_.DayNumber())));
}

}  // namespace services
