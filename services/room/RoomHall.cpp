/*
 * Runs two-player rooms from the messages of their players. Text reads a JSON message and hands
 * its "op" to a method, Binary passes pictures to the other player, and Tick ends races whose time
 * is up. A player stores the name of his room and a room stores the ids of its players, so each
 * change must update both sides. Races between two players end in Decide or Draw, which send the
 * results, clear both players' room names and erase the room.
 */
#include "services/room/RoomHall.h"

#include <nlohmann/json.hpp>

#include "services/core/Log.h"
#include "services/room/RoomPeer.h"

namespace services {
namespace {

using nlohmann::json;

std::string Message(json body) { return body.dump(); }

}  // namespace

// Names end up in the other player's roster text, where ";" separates names,
// and in a save file: only printable ASCII without ";" survives, at most 24.
std::string RoomHall::CleanName(const std::string& name) {
  std::string out;
  // Read as unsigned so that the bytes of non-ASCII text compare above 0x7e and are dropped.
  for (unsigned char c : name) {
    if (c < 0x20 || c > 0x7e || c == ';') continue;
    // The cut comes before the trimming, so leading spaces use up some of the 24 places.
    if (out.size() == 24) break;
    out.push_back(static_cast<char>(c));
  }
  auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// The hall keeps a bare pointer and does not own the peer, which must stay alive until Disconnect.
void RoomHall::Connect(std::uint64_t id, RoomPeer* peer) { players_[id].peer = peer; }

void RoomHall::Disconnect(std::uint64_t id, double) {
  if (!players_.count(id)) return;
  // Must come before the erase: Leave finds the room through the player's entry, and ends a
  // running race in the other player's favour.
  Leave(id);
  players_.erase(id);
}

void RoomHall::Send(std::uint64_t id, const std::string& text) {
  auto found = players_.find(id);
  if (found != players_.end() && found->second.peer) found->second.peer->SendText(text);
}

void RoomHall::Text(std::uint64_t id, const std::string& text, double now) {
  // Parsing does not throw here; bad JSON gives a discarded value, which fails the is_object test.
  json body = json::parse(text, nullptr, false);
  if (!body.is_object() || !body.contains("op") || !body["op"].is_string()) {
    Log::Line("rooms: player " + std::to_string(id) + " sent a message that is not a JSON object with an op");
    Send(id, Message({{"op", "error"}, {"text", "malformed message"}}));
    return;
  }
  std::string op = body["op"];
  // A missing or non-text field reads as empty, so "create" without a room name is answered with
  // "no room name".
  auto text_of = [&](const char* key) {
    return body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
  };
  if (op == "hello") {
    std::string name = CleanName(text_of("name"));
    players_[id].name = name.empty() ? "Player" : name;
  } else if (op == "list") {
    ListRooms(id);
  } else if (op == "create") {
    Create(id, CleanName(text_of("room")));
  } else if (op == "join") {
    Join(id, CleanName(text_of("room")));
  } else if (op == "joinRandom") {
    JoinRandom(id);
  } else if (op == "kick") {
    Kick(id);
  } else if (op == "start") {
    Start(id, now);
  } else if (op == "score") {
    // Only the latest report is kept. Tick compares it at the time-out; a crash or a departure
    // decides without it.
    if (body.contains("value") && body["value"].is_number()) players_[id].score = body["value"].get<double>();
  } else if (op == "crash") {
    Crash(id);
  } else if (op == "leave") {
    Leave(id);
  } else {
    Log::Line("rooms: unknown op \"" + CleanName(op) + "\" from player " + std::to_string(id));
    Send(id, Message({{"op", "error"}, {"text", "unknown op"}}));
  }
}

void RoomHall::Binary(std::uint64_t id, const std::string& bytes) {
  Room* room = RoomOf(id);
  if (bytes.empty() || !room) return;
  char kind = bytes[0];
  // The first byte tells an avatar from a frame, and the cap does not count it: with maxFrame 8192
  // a frame message may have 8193 bytes. Any other first byte leaves the cap at 0 and is refused.
  std::size_t cap = kind == 'A' ? options_.maxAvatar : kind == 'F' ? options_.maxFrame : 0;
  if (cap == 0 || bytes.size() - 1 > cap) {
    Log::Line("rooms: dropped a picture of " + std::to_string(bytes.size()) + " bytes from player " +
              std::to_string(id));
    Send(id, Message({{"op", "error"}, {"text", "picture refused"}}));
    return;
  }
  // Frames count only during a race and are otherwise dropped without an answer; avatars pass as
  // soon as both players are in the room.
  if (kind == 'F' && !room->started) return;
  std::uint64_t other = Other(*room, id);
  if (other && players_[other].peer) players_[other].peer->SendBinary(bytes);
}

void RoomHall::Tick(double now) {
  // Names are collected first because ending a race erases its room, which would break the loop
  // over rooms_.
  std::vector<std::string> due;
  for (auto& [name, room] : rooms_)
    if (room.started && now >= room.deadline) due.push_back(name);
  for (const auto& name : due) {
    Room& room = rooms_[name];
    std::uint64_t a = room.players[0], b = room.players.size() > 1 ? room.players[1] : 0;
    if (!b) {
      rooms_.erase(name);
      continue;
    }
    // With scores 1200 and 900 the first player wins by "time"; only exactly equal scores make a
    // draw.
    double sa = players_[a].score, sb = players_[b].score;
    if (sa == sb)
      Draw(name);
    else
      Decide(name, sa > sb ? a : b, sa > sb ? b : a, "time");
  }
}

// Both players get the same text, host first, such as "Ann;Bob".
void RoomHall::SendRoster(const Room& room) {
  std::string names;
  for (auto id : room.players) names += (names.empty() ? "" : ";") + players_[id].name;
  for (auto id : room.players) Send(id, Message({{"op", "roster"}, {"names", names}}));
}

void RoomHall::ListRooms(std::uint64_t id) {
  json open = json::array();
  for (const auto& [name, room] : rooms_)
    if (!room.started && room.players.size() == 1) open.push_back(name);
  Send(id, Message({{"op", "rooms"}, {"rooms", open}}));
}

void RoomHall::Create(std::uint64_t id, const std::string& name) {
  if (name.empty() || rooms_.count(name) || !players_[id].room.empty()) {
    Send(id, Message({{"op", "joinFailed"}, {"why", name.empty() ? "no room name" : "room name taken"}}));
    return;
  }
  // Creates the room with its creator at index 0, the place by which Start, Kick and Leave know
  // the host.
  rooms_[name].players.push_back(id);
  players_[id].room = name;
  Send(id, Message({{"op", "created"}, {"room", name}}));
  SendRoster(rooms_[name]);
}

void RoomHall::Join(std::uint64_t id, const std::string& name) {
  auto found = rooms_.find(name);
  // A room is open while it has exactly one player and has not started. The last test keeps a
  // player from being in two rooms.
  if (found == rooms_.end() || found->second.started || found->second.players.size() != 1 ||
      !players_[id].room.empty()) {
    Send(id, Message({{"op", "joinFailed"}, {"why", "room not open"}}));
    return;
  }
  Room& room = found->second;
  room.players.push_back(id);
  players_[id].room = name;
  // The host learns the guest's name, but the guest is already in the room; the host can then
  // start or kick.
  Send(room.players[0], Message({{"op", "ask"}, {"name", players_[id].name}}));
  Send(id, Message({{"op", "joined"}, {"room", name}}));
  SendRoster(room);
}

// Takes the first open room in name order, as rooms_ is a sorted map.
void RoomHall::JoinRandom(std::uint64_t id) {
  for (const auto& [name, room] : rooms_)
    if (!room.started && room.players.size() == 1 && room.players[0] != id) return Join(id, name);
  Send(id, Message({{"op", "joinFailed"}, {"why", "no open room"}}));
}

void RoomHall::Kick(std::uint64_t id) {
  Room* room = RoomOf(id);
  // Only the host may kick, and only before the start, so a kick cannot end a race.
  if (!room || room->started || room->players[0] != id || room->players.size() < 2) return;
  std::uint64_t guest = room->players[1];
  std::string name = players_[guest].name;
  Send(guest, Message({{"op", "kicked"}, {"name", name}}));
  Send(id, Message({{"op", "kicked"}, {"name", name}}));
  // The guest is always last, so this removes him and leaves the host at index 0.
  room->players.pop_back();
  players_[guest].room.clear();
  SendRoster(*room);
}

void RoomHall::Start(std::uint64_t id, double now) {
  Room* room = RoomOf(id);
  if (!room || room->started || room->players[0] != id || room->players.size() != 2) return;
  room->started = true;
  // Uses the caller's clock, the same one Tick compares with: a start at 1000 with 120 seconds is
  // due at 1120.
  room->deadline = now + options_.raceSeconds;
  // Clears scores left from an earlier race or sent before the start.
  for (auto p : room->players) players_[p].score = 0;
  Send(room->players[0], Message({{"op", "start"}, {"role", "server"}, {"seconds", options_.raceSeconds}}));
  Send(room->players[1], Message({{"op", "start"}, {"role", "client"}, {"seconds", options_.raceSeconds}}));
}

void RoomHall::Crash(std::uint64_t id) {
  Room* room = RoomOf(id);
  if (!room || !room->started) return;
  std::uint64_t other = Other(*room, id);
  // A copy is needed: Decide clears the players' room names before it erases the room by this
  // name.
  std::string name = players_[id].room;
  if (other)
    Decide(name, other, id, "crash");
  else
    rooms_.erase(name);
}

void RoomHall::Leave(std::uint64_t id) {
  Room* room = RoomOf(id);
  if (!room) return;
  std::string name = players_[id].room;
  std::uint64_t other = Other(*room, id);
  // Leaving a running race loses it. Decide also takes the winner out and erases the room, so room
  // must not be used afterwards.
  if (room->started && other) return Decide(name, other, id, "left");
  players_[id].room.clear();
  if (room->players[0] == id) {
    // The host took the room with him.
    if (other) {
      players_[other].room.clear();
      Send(other, Message({{"op", "roomClosed"}}));
    }
    rooms_.erase(name);
    return;
  }
  // Only a guest gets here, and he is the last of the two.
  room->players.pop_back();
  SendRoster(*room);
}

void RoomHall::Decide(const std::string& roomName, std::uint64_t winner, std::uint64_t loser, const char* why) {
  Send(winner, Message({{"op", "result"}, {"win", true}, {"why", why}}));
  Send(loser, Message({{"op", "result"}, {"win", false}, {"why", why}}));
  Log::Line(std::string("rooms: race in \"") + roomName + "\" decided by " + why);
  // With the names cleared, RoomOf finds nothing for either player, so a late "crash" from the
  // loser changes nothing.
  players_[winner].room.clear();
  players_[loser].room.clear();
  rooms_.erase(roomName);
}

// Equal scores at the time-out: neither won, so neither lost. "win" stays
// false for a client that knows no draw.
void RoomHall::Draw(const std::string& roomName) {
  for (auto id : rooms_[roomName].players) {
    Send(id, Message({{"op", "result"}, {"win", false}, {"draw", true}, {"why", "time"}}));
    players_[id].room.clear();
  }
  Log::Line("rooms: race in \"" + roomName + "\" ended in a draw");
  // Comes after the loop, which reads the player list inside the room.
  rooms_.erase(roomName);
}

std::uint64_t RoomHall::Other(const Room& room, std::uint64_t id) const {
  for (auto p : room.players)
    if (p != id) return p;
  // Zero stands for nobody, so no player may have id 0; the server counts its ids from 1.
  return 0;
}

// The pointer is valid until the room is erased; null means the player is unknown or in no room.
RoomHall::Room* RoomHall::RoomOf(std::uint64_t id) {
  auto player = players_.find(id);
  if (player == players_.end() || player->second.room.empty()) return nullptr;
  auto room = rooms_.find(player->second.room);
  return room == rooms_.end() ? nullptr : &room->second;
}

}  // namespace services
