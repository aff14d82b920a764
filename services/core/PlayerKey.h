#pragma once

#include <string>

namespace services {

// A player is known by a digest of the device identifier, never by the
// identifier itself: the store and the log only ever see the digest.
class PlayerKey {
 public:
  static PlayerKey FromIdentifier(const std::string& identifier);

  // 64 hex digits of SHA-256; the store's key.
  const std::string& Hex() const { return hex_; }
  // Enough to tell players apart in a log line.
  std::string Short() const { return hex_.substr(0, 12); }

 private:
  explicit PlayerKey(std::string hex) : hex_(std::move(hex)) {}
  std::string hex_;
};

}  // namespace services
