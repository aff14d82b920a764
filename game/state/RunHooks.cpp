/*
 * Runs a hook if it is set, otherwise logs its absence once per operation name, and can empty the
 * table.
 */
#include "game/state/RunHooks.h"

#include <set>

#include "engine/core/Log.h"

namespace {
// std::less<> lets count search with a string_view without building a string.
std::set<std::string, std::less<>>& logged() {
  static std::set<std::string, std::less<>> names;
  return names;
}
}  // namespace

void RunHooks::Run(const std::function<void()>& hook, std::string_view operation) {
  if (hook)
    hook();
  else
    Missing(operation);
}

void RunHooks::Missing(std::string_view operation) {
  if (logged().count(operation)) return;
  // Stores a copy, so the caller's view may end after the call.
  logged().emplace(operation);
  engine::logDebug("not built yet: ", operation);
}

void RunHooks::Clear() {
  saveKey = saveCoin = saveResumePoint = nullptr;
  getPointRunTerrain = nullptr;
  resetHighItems = nullptr;
  clearAround = nullptr;
  restartChaser = nullptr;
  resetMissions = resetChallenge = adCom = nullptr;
  itemButtonCode = nullptr;
  logged().clear();
}
