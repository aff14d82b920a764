/*
 * Answers the health check and builds the status page from the store, the counters and the offer
 * pool. Both ask the store on each call, so they show its present state, not a cached one. Text
 * from outside the page's own markup goes through Escape, for table cells by way of Row.
 */
#include "services/app/StatusService.h"

#include "services/app/ServiceLinks.h"

namespace services {
namespace {

// Works in one pass over the input, so the '&' it writes is not escaped again: "<" becomes "&lt;",
// not "&amp;lt;".
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Row(const std::string& label, const std::string& value) {
  return "<tr><th>" + Escape(label) + "</th><td>" + Escape(value) + "</td></tr>\n";
}

}  // namespace

StatusService::StatusService(ScoreStore& store, const OfferPool& pool, const Clock& clock,
                             const ServiceCounters& counters, std::string baseUrl)
    : store_(store), pool_(pool), clock_(clock), counters_(counters), baseUrl_(std::move(baseUrl)) {}

ServiceReply StatusService::Health() {
  // A failed write is enough for 503, and the store is then not pinged at all.
  if (counters_.writesFailing || !store_.Ping()) return ServiceReply::Text(503, "unavailable");
  return ServiceReply::Text(200, "ok");
}

ServiceReply StatusService::Page() {
  // Read once, so the mission and the challenge belong to the same day even if midnight passes
  // while the page is built.
  long long day = clock_.DayNumber();
  auto uptime = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started_);
  std::string rows;
  // An unreachable store hides the note about failing writes, since only one of the two is shown.
  rows += Row("store", store_.BackendName() + (!store_.Ping()            ? " (unreachable)"
                                               : counters_.writesFailing ? " (writes failing)"
                                                                         : ""));
  rows += Row("uptime", std::to_string(uptime.count()) + " s");
  rows += Row("players", std::to_string(store_.CountPlayers()));
  rows += Row("pictures", std::to_string(store_.CountPictures()));
  // The counters are read one after another while requests go on, so the totals need not add up
  // exactly.
  rows += Row("requests", std::to_string(counters_.requests.load()));
  rows += Row("posts stored", std::to_string(counters_.postsDone.load()));
  rows += Row("refused", std::to_string(counters_.refused.load()));
  rows += Row("rate limited", std::to_string(counters_.limited.load()));
  rows += Row("store failures", std::to_string(counters_.storeFailures.load()));
  rows += Row("mission of the day", pool_.MissionRecord(day).value_or("none"));
  rows += Row("challenge of the day", pool_.ChallengeRecord(day).value_or("none"));
  std::string links;
  for (const auto& line : ServiceLinks::Lines(baseUrl_)) links += Escape(line) + "\n";
  ServiceReply reply;
  reply.contentType = "text/html; charset=utf-8";
  reply.body =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Tramble services</title></head>\n"
      "<body><h1>Tramble services</h1>\n<table>\n" +
      rows + "</table>\n<h2>Game settings</h2>\n<pre>" + links + "</pre>\n</body></html>\n";
  return reply;
}

}  // namespace services
