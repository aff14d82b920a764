#pragma once

#include <atomic>
#include <memory>

#include "services/room/RoomOptions.h"

namespace services {

// The room service's network side: WebSocket (Boost.Beast) on one thread.
// Every session and the hall live on that thread, so nothing is locked.
// Text frames carry JSON messages; binary frames carry a kind byte ('A'
// avatar, 'F' live-view frame) and the picture, relayed to the room mate.
class RoomServer {
 public:
  explicit RoomServer(RoomOptions options);
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  // Binds; false (and a log line) when the address cannot be taken.
  bool Open();
  int Port() const;
  // Serves until Stop() (callable from any thread).
  void Run();
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace services
