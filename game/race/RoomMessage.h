#pragma once
// One text message from the room service, read strictly: a JSON object with
// a known "op" and the fields that op needs, of the right types. Names and
// room names come out cleaned (RoomNames::Clean); anything else is refused
// as a whole, so a malformed message changes nothing in the game.
#include <optional>
#include <string>
#include <vector>

struct RoomMessage {
  enum class Kind { rooms, created, joined, ask, roster, joinFailed, kicked, roomClosed, start, result, error };
  enum class Outcome { win, lose, draw };

  Kind kind = Kind::error;
  std::vector<std::string> rooms;   // rooms: the open rooms, none empty
  std::string name;                 // ask, kicked: the player's name
  std::string roster;               // roster: the names joined by ";", as sent
  bool server = false;              // start: this device hosts the race
  Outcome outcome = Outcome::lose;  // result
  std::string why;                  // joinFailed, result, error: the service's reason, cleaned

  static std::optional<RoomMessage> Read(const std::string& text);
};
