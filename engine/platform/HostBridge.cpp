/*
 * Holds the one installed host and forwards the game's calls to it, turning a missing host or an
 * exception into false so that callers need only one fallback path.
 */
#include "engine/platform/HostBridge.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/HostInbox.h"

namespace engine::platform {
namespace {
std::unique_ptr<HostBridge>& installed() {
  static std::unique_ptr<HostBridge> host;
  return host;
}
}  // namespace

HostBridge* HostBridge::current() { return installed().get(); }

void HostBridge::install(std::unique_ptr<HostBridge> host) {
  // Clearing comes before the swap, so an answer the new host posts once installed is not lost.
  HostInbox::clear();
  installed() = std::move(host);
  HostInbox::registerDelivery();
}

bool HostBridge::Call(const std::string& method, const std::string& parameter) {
  HostBridge* host = current();
  if (!host) {
    static bool told = false;
    if (!told) logDebug("host bridge: no host application; calls are answered by the game itself");
    told = true;
    return false;
  }
  try {
    return host->call(method, parameter);
  } catch (const std::exception& e) {
    log("host bridge: ", method, " failed: ", e.what());
  } catch (...) {
    log("host bridge: ", method, " failed");
  }
  return false;
}

}  // namespace engine::platform
