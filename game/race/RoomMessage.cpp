/*
 * Turns one JSON text into a RoomMessage. Read parses the text, picks a branch by "op" and fills a
 * local message, while the helpers above it report a missing or mistyped field by returning
 * nothing or false. Read then drops the local message, so a caller gets a complete message or
 * none. Nothing is kept between calls.
 */
#include "game/race/RoomMessage.h"

#include <nlohmann/json.hpp>

#include "game/race/RoomNames.h"

namespace {

using nlohmann::json;

// A missing key and a value that is not a string look the same to the caller. An empty string
// still counts as present.
std::optional<std::string> Text(const json& body, const char* key) {
  auto found = body.find(key);
  if (found == body.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// The reasons are only logged, but cleaned all the same.
std::string Why(const json& body) { return RoomNames::Clean(Text(body, "why").value_or("")); }

// Only a missing or non-array list refuses the message. Single entries are skipped instead: ["A",
// 5, ";"] leaves just "A", since 5 is no string and ";" cleans to nothing.
bool ReadRooms(const json& body, RoomMessage& message) {
  auto rooms = body.find("rooms");
  if (rooms == body.end() || !rooms->is_array()) return false;
  for (const auto& room : *rooms)
    if (room.is_string())
      if (std::string name = RoomNames::Clean(room.get<std::string>()); !name.empty()) message.rooms.push_back(name);
  return true;
}

// "win" is required, "draw" is optional but must be a boolean when present. A draw outranks the
// win flag, so win and draw both true give Outcome::draw.
bool ReadResult(const json& body, RoomMessage& message) {
  auto win = body.find("win");
  if (win == body.end() || !win->is_boolean()) return false;
  auto draw = body.find("draw");
  if (draw != body.end() && !draw->is_boolean()) return false;
  bool drawn = draw != body.end() && draw->get<bool>();
  message.outcome = drawn              ? RoomMessage::Outcome::draw
                    : win->get<bool>() ? RoomMessage::Outcome::win
                                       : RoomMessage::Outcome::lose;
  message.why = Why(body);
  return true;
}

}  // namespace

std::optional<RoomMessage> RoomMessage::Read(const std::string& text) {
  // With exceptions turned off, bad JSON comes back as a discarded value. That is no object
  // either, so the next check covers both cases.
  json body = json::parse(text, nullptr, false);
  if (!body.is_object()) return std::nullopt;
  auto op = Text(body, "op");
  if (!op) return std::nullopt;
  RoomMessage m;
  if (*op == "rooms") {
    m.kind = Kind::rooms;
    if (!ReadRooms(body, m)) return std::nullopt;
  } else if (*op == "created" || *op == "joined") {
    m.kind = *op == "created" ? Kind::created : Kind::joined;
  } else if (*op == "ask" || *op == "kicked") {
    m.kind = *op == "ask" ? Kind::ask : Kind::kicked;
    auto name = Text(body, "name");
    if (!name) return std::nullopt;
    m.name = RoomNames::Clean(*name);
  } else if (*op == "roster") {
    m.kind = Kind::roster;
    auto names = Text(body, "names");
    if (!names) return std::nullopt;
    // Kept raw because Clean would drop every ";" and cut the whole list at 24 characters.
    // RoomNames::Roster splits first and cleans each name afterwards.
    m.roster = *names;
  } else if (*op == "joinFailed" || *op == "error") {
    m.kind = *op == "error" ? Kind::error : Kind::joinFailed;
    m.why = Why(body);
  } else if (*op == "roomClosed") {
    m.kind = Kind::roomClosed;
  } else if (*op == "start") {
    m.kind = Kind::start;
    auto role = Text(body, "role");
    if (!role || (*role != "server" && *role != "client")) return std::nullopt;
    m.server = *role == "server";
  } else if (*op == "result") {
    m.kind = Kind::result;
    if (!ReadResult(body, m)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return m;
}
