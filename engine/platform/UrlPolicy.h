#pragma once
// Which addresses the game may fetch: https anywhere; plain http only on this
// machine (127.0.0.0/8, ::1, localhost), for self-hosted services and tests.
// Addresses often come from replies (avatar links), so nothing else passes:
// no file:, no other schemes, no hosts that merely look local.
#include <string>
#include <string_view>

namespace engine::platform {

class UrlPolicy {
 public:
  // Empty when the address may be fetched, else the reason it may not.
  static std::string refusal(std::string_view url);
  static bool isLoopbackUrl(std::string_view url);
  static bool isLoopbackHost(std::string_view host);
};

}  // namespace engine::platform
