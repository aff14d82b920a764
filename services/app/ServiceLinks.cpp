/*
 * Joins the base address to each path the game calls, giving one settings line per path.
 */
#include "services/app/ServiceLinks.h"

#include "services/app/ServicePaths.h"

namespace services {

std::vector<std::string> ServiceLinks::Lines(const std::string& baseUrl) {
  // The paths begin with '/', so a base ending in one would otherwise give "//score/post".
  std::string base = baseUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return {
      "linkPost=" + base + ServicePaths::post,
      "linkGetCountry=" + base + ServicePaths::country,
      "linkGetDataMultiplayer=" + base + ServicePaths::ranking,
      "linkGetMissions=" + base + ServicePaths::missions,
      "linkGetChallenge=" + base + ServicePaths::challenge,
  };
}

}  // namespace services
