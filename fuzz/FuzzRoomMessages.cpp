// Both ends of the race's link. The part "game" holds text messages as the
// game reads them from the room service, one a line; the part "service"
// holds what clients send the service, one a line as "ID TEXT" (a JSON text
// message from player ID, 1 to 3), "ID #KIND BYTES" (a binary message of
// that kind byte), "ID bye" (the player goes) or "tick SECONDS". Whatever
// arrives: names in the game's roster are clean and split only where the
// service put a separator; everything the service sends is a JSON object
// with an op, rosters hold at most two clean names, relayed pictures keep
// the caps, and no player hears more results than races started.
#include <cstdlib>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzInput.h"
#include "game/race/RoomMessage.h"
#include "game/race/RoomNames.h"
#include "services/core/Log.h"
#include "services/room/RoomHall.h"
#include "services/room/RoomPeer.h"

namespace {

constexpr std::size_t kMaxAvatar = 2048;
constexpr std::size_t kMaxFrame = 512;

void Require(bool ok) {
  if (!ok) std::abort();
}

bool IsClean(const std::string& name) {
  if (name.size() > 24) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c > 0x7e || c == ';') return false;
  return name.empty() || (name.front() != ' ' && name.back() != ' ');
}

void CheckGame(const std::string& text) {
  for (const std::string& line : fuzz::Lines(text)) {
    auto message = RoomMessage::Read(line);
    if (!message) continue;
    Require(IsClean(message->name) && IsClean(message->why));
    for (const auto& room : message->rooms) Require(!room.empty() && IsClean(room));
    const auto roster = RoomNames::Roster(message->roster);
    std::size_t separators = 0;
    for (char c : message->roster) separators += c == ';';
    Require(roster.size() == separators + 1);
    for (const auto& name : roster) Require(IsClean(name));
  }
}

struct Peer : services::RoomPeer {
  int starts = 0, results = 0;
  void SendText(const std::string& text) override {
    auto body = nlohmann::json::parse(text, nullptr, false);
    Require(body.is_object() && body.contains("op") && body["op"].is_string());
    const std::string op = body["op"];
    if (op == "start") ++starts;
    if (op == "result") Require(++results <= starts);
    if (op == "roster") {
      const auto names = RoomNames::ExportDataArray(body["names"].get<std::string>(), ";");
      Require(names.size() <= 2);
      for (const auto& name : names) Require(!name.empty() && IsClean(name));
    }
    if (op == "rooms")
      for (const auto& room : body["rooms"]) Require(IsClean(room.get<std::string>()));
  }
  void SendBinary(const std::string& bytes) override {
    Require(!bytes.empty() && (bytes[0] == 'A' || bytes[0] == 'F'));
    Require(bytes.size() - 1 <= (bytes[0] == 'A' ? kMaxAvatar : kMaxFrame));
  }
  void Close() override {}
};

void CheckService(const std::string& text) {
  services::RoomOptions options;
  options.raceSeconds = 30;
  options.maxAvatar = kMaxAvatar;
  options.maxFrame = kMaxFrame;
  services::RoomHall hall(options);
  std::map<std::uint64_t, Peer> peers;
  for (std::uint64_t id = 1; id <= 3; ++id) hall.Connect(id, &peers[id]);
  double now = 0;
  for (const std::string& line : fuzz::Lines(text)) {
    now += 1;
    if (line.rfind("tick ", 0) == 0) {
      now += std::atof(line.c_str() + 5) > 0 ? std::atof(line.c_str() + 5) : 0;
      hall.Tick(now);
      continue;
    }
    if (line.size() < 2 || line[0] < '1' || line[0] > '3' || line[1] != ' ') continue;
    const std::uint64_t id = static_cast<std::uint64_t>(line[0] - '0');
    const std::string rest = line.substr(2);
    if (rest == "bye") {
      hall.Disconnect(id, now);
      hall.Connect(id, &peers[id]);  // the same seat comes back as a new player
    } else if (!rest.empty() && rest[0] == '#') {
      hall.Binary(id, rest.substr(1));
    } else {
      hall.Text(id, rest, now);
    }
    Require(hall.RoomCount() <= 3);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  services::Log::SetSink([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const fuzz::Part& part : fuzz::SplitParts(data, size)) {
    if (part.name == "service")
      CheckService(part.text);
    else
      CheckGame(part.text);
  }
  return 0;
}
