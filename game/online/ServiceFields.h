#pragma once
// What the score service accepts in the player fields of a record post. The
// service refuses a name of more than `maxNameCodePoints` characters and a
// picture address of more than `maxPictureBytes` bytes (its FieldRules holds
// the same numbers); a refused post is a lost record, so the game cuts
// before it sends instead of hoping.
#include <cstddef>
#include <string>
#include <string_view>

class ServiceFields {
 public:
  static constexpr std::size_t maxNameCodePoints = 24;
  static constexpr std::size_t maxPictureBytes = 256;

  // Without ";" and control characters (they split rows in every reply), cut
  // to whole UTF-8 characters; "Null" when nothing is left.
  static std::string Name(std::string_view name);
  // Without ";" and control characters; an address that does not fit, or
  // that is empty, is "Null" (a cut address would point elsewhere).
  static std::string Picture(std::string_view url);
};
