/*
 * Hashes the identifier with SHA-256 and spells the digest in lowercase hex, so equal identifiers
 * give equal keys.
 */
#include "services/core/PlayerKey.h"

#include <openssl/evp.h>

namespace services {

PlayerKey PlayerKey::FromIdentifier(const std::string& identifier) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(identifier.data(), identifier.size(), digest, &length, EVP_sha256(), nullptr);
  static const char* digits = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, so the byte 0x3A becomes "3a".
    hex.push_back(digits[digest[i] >> 4]);
    hex.push_back(digits[digest[i] & 0xF]);
  }
  return PlayerKey(std::move(hex));
}

}  // namespace services
