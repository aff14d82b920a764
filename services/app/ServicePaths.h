#pragma once

namespace services {

// The service's own addresses; the game learns them from the settings lines
// printed at start.
struct ServicePaths {
  static constexpr const char* post = "/score/post";
  static constexpr const char* country = "/score/country";
  static constexpr const char* ranking = "/score/ranking";
  static constexpr const char* missions = "/offers/missions";
  static constexpr const char* challenge = "/offers/challenge";
  static constexpr const char* pictures = "/pictures/";
  static constexpr const char* health = "/health";
  static constexpr const char* status = "/status";
};

}  // namespace services
