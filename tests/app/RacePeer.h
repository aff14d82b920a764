#pragma once
// A bare WebSocket client of the room service, for what no game sends:
// names with separators, frames of the wrong size or no picture at all.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class RacePeer {
 public:
  explicit RacePeer(int port);
  ~RacePeer();
  RacePeer(const RacePeer&) = delete;
  RacePeer& operator=(const RacePeer&) = delete;

  bool connected() const;
  void SendText(const nlohmann::json& message);
  void SendBinary(char kind, const std::string& bytes);
  // The next text message with this op; null when the link ends or
  // `seconds` pass first.
  nlohmann::json WaitFor(const std::string& op, double seconds);
  // True when the service closed the link within `seconds`.
  bool ClosedWithin(double seconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
