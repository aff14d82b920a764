/*
 * Holds a float RGBA colour, opaque white by default; rgb255 divides without clamping.
 */
#pragma once

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr Color rgb255(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  bool operator==(const Color&) const = default;
};

}  // namespace engine
