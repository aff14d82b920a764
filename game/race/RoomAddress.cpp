/*
 * Splits a WebSocket address into its parts and decides whether it may be used. `Refusal` gives
 * the reason for the user, and `Parse` fills the result only once `Refusal` has nothing to say.
 */
#include "game/race/RoomAddress.h"

#include "engine/platform/UrlPolicy.h"

namespace {

bool Split(const std::string& url, RoomAddress& out) {
  std::string rest;
  if (url.rfind("wss://", 0) == 0) {
    out.tls = true;
    rest = url.substr(6);
  } else if (url.rfind("ws://", 0) == 0) {
    rest = url.substr(5);
  } else {
    return false;
  }
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return false;
  auto slash = rest.find('/');
  std::string authority = rest.substr(0, slash);
  out.path = slash == std::string::npos ? "/" : rest.substr(slash);
  if (authority.find('@') != std::string::npos) return false;
  std::string port = out.tls ? "443" : "80";
  // Brackets keep an IPv6 host's colons apart from the port's: "[::1]:8080" gives "::1" and
  // "8080".
  if (!authority.empty() && authority[0] == '[') {
    auto close = authority.find(']');
    if (close == std::string::npos) return false;
    out.host = authority.substr(1, close - 1);
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') return false;
      port = authority.substr(close + 2);
    }
  } else {
    auto colon = authority.find(':');
    out.host = authority.substr(0, colon);
    if (colon != std::string::npos) port = authority.substr(colon + 1);
  }
  if (out.host.empty() || port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (c < '0' || c > '9') return false;
  // At most five digits get this far, so `stoi` can neither throw nor overflow.
  if (std::stoi(port) == 0 || std::stoi(port) > 65535) return false;
  out.port = port;
  return true;
}

}  // namespace

std::string RoomAddress::Refusal(const std::string& url) {
  if (url.empty()) return "no address is set";
  RoomAddress address;
  if (!Split(url, address)) return "the address is not a ws:// or wss:// address";
  if (!address.tls && !engine::platform::UrlPolicy::isLoopbackHost(address.host))
    return "plain ws is allowed only on this machine; use wss";
  return {};
}

bool RoomAddress::Parse(const std::string& url, RoomAddress& out) {
  if (!Refusal(url).empty()) return false;
  // `Split` sets `tls` but never clears it, so an old value must go first.
  out = RoomAddress{};
  return Split(url, out);
}
