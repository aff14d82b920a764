#pragma once
// Named layers (0..31) for rendering, ray casts and overlaps.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int Default = 0;
  static constexpr int IgnoreRaycast = 2;  // ray casts skip this layer
  static constexpr int UI = 5;

  // Gives a free index a name (the game names its own layers at boot).
  static void define(int index, std::string name);
  // Back to the built-in names only (tests start from here).
  static void reset();
  // -1 for an unknown name.
  static int nameToLayer(std::string_view name);
  static std::string layerToName(int index);
  static std::uint32_t mask(std::initializer_list<std::string_view> names);
  static constexpr std::uint32_t all = 0xffffffffu;
};

}  // namespace engine
