/*
 * Takes a request from admission to reply. Admit counts it and applies the per-client rate limit;
 * Handle then calls Route, which picks a service by path and method, and turns the exceptions it
 * catches into replies. Both build their refusals through Refusal, so the path alone decides the
 * form the client sees.
 */
#include "services/app/ServiceApp.h"

#include "services/app/ServicePaths.h"
#include "services/core/Log.h"

#include <cstring>

namespace services {
namespace {

// Route sends whatever passes this test, and matches none of its own comparisons, to Challenge, so
// a path added here needs its own line there.
bool IsListOrOffer(const std::string& path) {
  return path == ServicePaths::country || path == ServicePaths::ranking || path == ServicePaths::missions ||
         path == ServicePaths::challenge;
}

bool StartsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

}  // namespace

// ScoreService and StatusService keep references to counters_, which is declared before them and
// so is built first and destroyed last. They also keep the store and clock by reference, so those
// must outlive the app.
ServiceApp::ServiceApp(ScoreStore& store, const OfferPool& pool, const Clock& clock, const AppOptions& options)
    : limiter_(clock, options.rate, options.burst),
      scores_(store, clock, counters_, options.listCap),
      offers_(pool, clock, counters_),
      pictures_(store),
      status_(store, pool, clock, counters_, options.baseUrl) {}

ServiceReply ServiceApp::Refusal(const std::string& path, int status, const std::string& reason) {
  if (path == ServicePaths::post) return ScoreService::RefusePost(status, reason);
  if (IsListOrOffer(path)) return ScoreService::RefuseList(status);
  return ServiceReply::Text(status, reason);
}

std::optional<ServiceReply> ServiceApp::Admit(const std::string& client, const std::string& path) {
  counters_.requests++;
  auto verdict = limiter_.Admit(client);
  if (verdict == RateLimiter::Verdict::allowed) return std::nullopt;
  counters_.limited++;
  // Only the first refusal in a run is logged, so a flooding client cannot flood the log too.
  if (verdict == RateLimiter::Verdict::refusedFirst)
    Log::Line("rate limit reached by " + client + "; refusing until it slows down");
  return Refusal(path, 429, "busy");
}

ServiceReply ServiceApp::Handle(const ServiceRequest& request) {
  try {
    return Route(request);
  } catch (const StoreError& error) {
    counters_.storeFailures++;
    // Only the post route raises this flag, because it stands for failed writes; a failed list
    // read leaves the health check alone.
    if (request.path == ServicePaths::post) counters_.writesFailing = true;
    Log::Line(std::string("store failure on ") + request.path + ": " + error.what());
    return Refusal(request.path, 503, "storage unavailable");
  } catch (const std::exception& error) {
    Log::Line(std::string("internal error on ") + request.path + ": " + error.what());
    return Refusal(request.path, 500, "internal error");
  }
}

ServiceReply ServiceApp::Route(const ServiceRequest& request) {
  const std::string& path = request.path;
  bool isPost = request.method == "POST";
  bool isGet = request.method == "GET" || request.method == "HEAD";
  if (path == ServicePaths::post || IsListOrOffer(path)) {
    if (!isPost) return Refusal(path, 405, "method");
    if (path == ServicePaths::post) return scores_.Post(request);
    if (path == ServicePaths::country) return scores_.Country(request);
    if (path == ServicePaths::ranking) return scores_.Ranking(request);
    if (path == ServicePaths::missions) return offers_.Missions(request);
    return offers_.Challenge(request);
  }
  // Existence is tested before the method, so an unknown path gets 404 whatever the method, while
  // a POST to a known one gets 405.
  bool known = StartsWith(path, ServicePaths::pictures) || path == ServicePaths::health ||
               path == ServicePaths::status || path == "/";
  if (!known) return ServiceReply::Text(404, "Not found");
  if (!isGet) return ServiceReply::Text(405, "Method not allowed");
  // Cuts the prefix off: "/pictures/a.png" asks for "a.png".
  if (StartsWith(path, ServicePaths::pictures)) return pictures_.Get(path.substr(std::strlen(ServicePaths::pictures)));
  if (path == ServicePaths::health) return status_.Health();
  return status_.Page();
}

}  // namespace services
