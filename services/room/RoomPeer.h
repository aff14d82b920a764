#pragma once

#include <string>

namespace services {

// One connected player as the hall sees it: something to send to and close.
// The network session implements it; tests use a recorder.
class RoomPeer {
 public:
  virtual ~RoomPeer() = default;
  virtual void SendText(const std::string& text) = 0;
  virtual void SendBinary(const std::string& bytes) = 0;
  virtual void Close() = 0;
};

}  // namespace services
