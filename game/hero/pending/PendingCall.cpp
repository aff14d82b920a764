/*
 * Logs an operation name the first time it is passed in and stays silent on repeats, until Reset
 * empties the set of names.
 */
#include "game/hero/pending/PendingCall.h"

#include <set>
#include <string>

#include "engine/core/Log.h"

namespace {
// The transparent std::less<> lets count take a string_view without building a string.
std::set<std::string, std::less<>>& logged() {
  static std::set<std::string, std::less<>> names;
  return names;
}
}  // namespace

void PendingCall::Once(std::string_view operation) {
  if (logged().count(operation)) return;
  logged().emplace(operation);
  engine::logDebug("not built yet: ", operation);
}

void PendingCall::Reset() { logged().clear(); }
