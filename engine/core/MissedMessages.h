#pragma once
// A message sent by name that no component answers is almost always a
// renamed or misspelt handler: it compiles and silently does nothing. Each
// (receiver, method) pair that goes unanswered is said once in the log.
#include <string_view>

namespace engine {

class Component;

class MissedMessages {
 public:
  MissedMessages() = delete;

  // Logs "no handler for 'METHOD' on 'RECEIVER'" the first time the pair misses.
  static void report(std::string_view receiver, std::string_view method);
  // The same for a method called on one component, named by its object.
  static void report(const Component& target, std::string_view method);
  // Forgets what was logged (tests).
  static void forget();
};

}  // namespace engine
