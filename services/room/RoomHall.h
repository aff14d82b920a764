#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/room/RoomOptions.h"

namespace services {

class RoomPeer;

// Every room of one process and the players in them. Single-threaded: the
// server calls it from its one network thread. Rooms hold two players, the
// first (who created it) is the host; a race is decided exactly once, by a
// crash, a player leaving, or the clock.
class RoomHall {
 public:
  explicit RoomHall(RoomOptions options) : options_(std::move(options)) {}

  void Connect(std::uint64_t id, RoomPeer* peer);
  void Disconnect(std::uint64_t id, double now);
  void Text(std::uint64_t id, const std::string& message, double now);
  void Binary(std::uint64_t id, const std::string& bytes);
  void Tick(double now);

  std::size_t RoomCount() const { return rooms_.size(); }
  static std::string CleanName(const std::string& name);

 private:
  struct Player {
    RoomPeer* peer = nullptr;
    std::string name = "Player";
    std::string room;
    double score = 0;
  };
  struct Room {
    std::vector<std::uint64_t> players;  // host first
    bool started = false;
    double deadline = 0;
  };

  void Send(std::uint64_t id, const std::string& text);
  void SendRoster(const Room& room);
  void ListRooms(std::uint64_t id);
  void Create(std::uint64_t id, const std::string& name);
  void Join(std::uint64_t id, const std::string& name);
  void JoinRandom(std::uint64_t id);
  void Kick(std::uint64_t id);
  void Start(std::uint64_t id, double now);
  void Crash(std::uint64_t id);
  void Leave(std::uint64_t id);
  void Decide(const std::string& roomName, std::uint64_t winner, std::uint64_t loser, const char* why);
  void Draw(const std::string& roomName);
  std::uint64_t Other(const Room& room, std::uint64_t id) const;
  Room* RoomOf(std::uint64_t id);

  RoomOptions options_;
  std::map<std::uint64_t, Player> players_;
  std::map<std::string, Room> rooms_;
};

}  // namespace services
