/*
 * Stands in for a real host in tests by noting each call and posting replies to HostInbox under
 * the receiver's name. A rule set by whenCalled makes call post its reply by itself.
 */
#include "engine/platform/RecordingHost.h"

#include <memory>
#include <stdexcept>

#include "engine/platform/HostInbox.h"

namespace engine::platform {

RecordingHost* RecordingHost::Install(const std::string& receiver) {
  auto host = std::make_unique<RecordingHost>(receiver);
  // Taken before the move, which leaves host empty. The pointer is good only while HostBridge
  // keeps this host.
  RecordingHost* raw = host.get();
  HostBridge::install(std::move(host));
  return raw;
}

bool RecordingHost::call(const std::string& method, const std::string& parameter) {
  // Recorded before the failure test, so a call that throws still appears in calls().
  calls_.push_back({method, parameter});
  if (failing_) throw std::runtime_error("host activity is gone");
  if (auto rule = rules_.find(method); rule != rules_.end()) reply(rule->second.first, rule->second.second);
  return true;
}

void RecordingHost::whenCalled(const std::string& method, const std::string& answer, const std::string& info) {
  // A second rule for the same method replaces the first.
  rules_[method] = {answer, info};
}

void RecordingHost::reply(const std::string& answer, const std::string& info) const {
  HostInbox::post({receiver_, answer, info});
}

std::vector<RecordingHost::Call> RecordingHost::callsOf(const std::string& method) const {
  std::vector<Call> out;
  for (const Call& c : calls_)
    if (c.method == method) out.push_back(c);
  return out;
}

}  // namespace engine::platform
