#pragma once
// Calls into parts of the game that are not built yet go through their real
// operation names to small stand-ins; each says so once in the log.
#include <string_view>

class PendingCall {
 public:
  static void Once(std::string_view operation);
  // Forgets what was logged (tests).
  static void Reset();
};
