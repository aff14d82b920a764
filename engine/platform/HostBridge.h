#pragma once
// The narrow bridge to the application the game is hosted in (a phone
// store's activity, the desktop, a test): the game calls a method by name
// with one string, and the host answers later with messages by name to one
// scene object, delivered between frames (HostInbox). One host is installed
// at a time; with none, a call is refused and the caller answers itself.
#include <memory>
#include <string>

namespace engine::platform {

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // Invokes `method` on the host with `parameter`. A host that cannot take
  // the call returns false; the game goes on either way.
  virtual bool call(const std::string& method, const std::string& parameter) = 0;

  // The installed host, or none.
  static HostBridge* current();
  // Makes `host` current (null: none) and drops answers meant for the old one.
  static void install(std::unique_ptr<HostBridge> host);
  // The call through the installed host; false when there is none or the host
  // failed (an exception from a host is swallowed with a log line).
  static bool Call(const std::string& method, const std::string& parameter);
};

}  // namespace engine::platform
