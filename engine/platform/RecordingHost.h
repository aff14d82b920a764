#pragma once
// A host for tests: it records every call and answers as the test says,
// either at once by rule (`whenCalled`) or later by hand (`reply`).
//
//   auto* host = RecordingHost::Install("AndroidObject");
//   host->whenCalled("ADShowVideo", "callMsg", "ok");
//   ... the game asks for a video; next frame the receiver hears callMsg("ok")
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/HostBridge.h"

namespace engine::platform {

class RecordingHost final : public HostBridge {
 public:
  struct Call {
    std::string method;
    std::string parameter;
    bool operator==(const Call&) const = default;
    // Test frameworks print a call as its text.
    friend std::ostream& operator<<(std::ostream& out, const Call& c) {
      return out << c.method << "(\"" << c.parameter << "\")";
    }
  };

  explicit RecordingHost(std::string receiver) : receiver_(std::move(receiver)) {}
  // Installs a new recording host and returns it (owned by HostBridge).
  static RecordingHost* Install(const std::string& receiver);

  bool call(const std::string& method, const std::string& parameter) override;

  // Every later call of `method` is answered with `answer`(`info`).
  void whenCalled(const std::string& method, const std::string& answer, const std::string& info = {});
  void forget(const std::string& method) { rules_.erase(method); }
  // Posts an answer now, asked for or not.
  void reply(const std::string& answer, const std::string& info = {}) const;
  // A host that throws on every call, as a broken phone bridge would.
  void setFailing(bool on) { failing_ = on; }

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> callsOf(const std::string& method) const;
  void clearCalls() { calls_.clear(); }

 private:
  std::string receiver_;
  std::vector<Call> calls_;
  std::map<std::string, std::pair<std::string, std::string>> rules_;
  bool failing_ = false;
};

}  // namespace engine::platform
