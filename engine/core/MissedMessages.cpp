/*
 * Remembers which receiver and method pairs went unanswered, so a message repeated each frame logs
 * one line until forget is called.
 */
#include "engine/core/MissedMessages.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::set<std::pair<std::string, std::string>>& reported() {
  static std::set<std::pair<std::string, std::string>> pairs;
  return pairs;
}
}  // namespace

void MissedMessages::report(std::string_view receiver, std::string_view method) {
  if (!reported().emplace(std::string(receiver), std::string(method)).second) return;
  log("no handler for '", method, "' on '", receiver, "'");
}

void MissedMessages::report(const Component& target, std::string_view method) {
  // The object's name is the key, so objects with the same name share one report per method.
  report(target.gameObject().name(), method);
}

void MissedMessages::forget() { reported().clear(); }

}  // namespace engine
