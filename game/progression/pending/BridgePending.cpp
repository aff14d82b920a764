/*
 * Answers advertising calls without carrying them out: each operation name is logged on its first
 * use only, and a video request is refused at once.
 */
#include "game/progression/pending/BridgePending.h"

#include <set>

#include "engine/core/Log.h"

namespace {
void once(const char* operation) {
  static std::set<std::string> logged;
  if (!logged.insert(operation).second) return;
  engine::logDebug("not built yet: ", operation);
}
}  // namespace

void BridgePending::AdLoad() { once("AdShow.AdLoad"); }
void BridgePending::AdCom() { once("AdShow.AdCom"); }
void BridgePending::AdHome() { once("AdShow.AdHome"); }

// The refusal arrives before ShowVideo returns, so the caller's state must be ready first.
void BridgePending::ShowVideo(const std::string&, const std::function<void(bool)>& done) {
  once("AdvertisingSystem AD.Video (answered: no video)");
  if (done) done(false);
}

void BridgePending::Toast(const std::string&) { once("AdvertisingSystem AD.Toast"); }
void BridgePending::MessageBox(const std::string&) { once("AdvertisingSystem AD.Alert"); }
