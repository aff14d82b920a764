#pragma once
// Answers of the host application, queued wherever they come from and handed
// to their scene object by name at the frame loop's events stage, so the
// game hears them on the main thread between frames.
#include <string>
#include <vector>

namespace engine::platform {

struct HostMessage {
  std::string object;  // the receiving scene object's name
  std::string method;  // its handler
  std::string info;    // the one string argument
};

class HostInbox {
 public:
  static void post(HostMessage message);
  // Sends every queued message (and any posted while sending waits for the
  // next frame); one to an object that is not there is logged and dropped.
  static void deliver();
  static std::vector<HostMessage> pending();
  static void clear();
  // Registers the events-stage system that calls deliver().
  static void registerDelivery();
};

}  // namespace engine::platform
