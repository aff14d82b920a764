#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace services {

// What the service accepts in a form field. Everything stored here comes back
// in replies that the game splits at ";" and line feeds, so neither may ever
// get in.
class FieldRules {
 public:
  static constexpr std::size_t maxNameCodePoints = 24;
  static constexpr std::size_t maxNameBytes = 96;
  static constexpr std::size_t maxPictureUrlBytes = 256;
  static constexpr std::size_t maxIdentifierBytes = 128;

  // Unsigned decimal digits only, at most maxDigits of them.
  static std::optional<std::uint64_t> ParseUnsigned(const std::string& text, std::size_t maxDigits);

  // Two capital Latin letters, or "Null" for a device that reported no country.
  static bool IsCountry(const std::string& text);

  // Valid UTF-8 of bounded length, free of separators and of characters that
  // would break or disguise a list row (controls, line and bidi overrides).
  static bool IsPlayerName(const std::string& text);

  // "Null" or an http(s) address of printable ASCII without ";".
  static bool IsPictureUrl(const std::string& text);

  // The device identifier: printable ASCII, no spaces or ";". "Null" is the
  // game's word for "no identifier" and would merge every such player into one.
  static bool IsDeviceIdentifier(const std::string& text);

  // A picture's name in its address: letters, digits and . _ - , no "..".
  static bool IsPictureName(const std::string& text);
};

}  // namespace services
