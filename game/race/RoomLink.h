#pragma once
// The game's connection to the room service: one WebSocket, run on a thread
// of its own so that the frame loop never waits on the network. Everything
// that arrives is queued and taken on the main thread by Poll().
#include <memory>
#include <string>
#include <vector>

class RoomLink {
 public:
  struct Event {
    enum class Kind { Open, Failed, Closed, Text, Binary };
    Kind kind;
    std::string data;  // the message, or why the link failed
  };

  RoomLink();
  ~RoomLink();
  RoomLink(const RoomLink&) = delete;
  RoomLink& operator=(const RoomLink&) = delete;

  // Starts connecting; false (with the reason) when the address is refused.
  bool Connect(const std::string& url, std::string& refusal);
  void SendText(const std::string& text);
  void SendBinary(const std::string& bytes);
  void Close();
  std::vector<Event> Poll();
  bool Active() const;

  struct Impl;  // the network thread's side, defined in RoomLink.cpp

 private:
  std::unique_ptr<Impl> impl_;
};
