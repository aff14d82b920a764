#pragma once
// Where the room service is: "wss://host[:port][/path]" anywhere, plain
// "ws://" only on this machine (the same rule as the other links).
#include <string>

struct RoomAddress {
  bool tls = false;
  std::string host;
  std::string port;
  std::string path = "/";

  // Empty when the address may be used, else the reason it may not.
  static std::string Refusal(const std::string& url);
  // False for an address Refusal does not pass.
  static bool Parse(const std::string& url, RoomAddress& out);
};
