#pragma once

namespace engine {

// Where a text block sits inside its box: vertical position, then horizontal.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

constexpr HorizontalAlign horizontalOf(TextAnchor anchor) {
  return static_cast<HorizontalAlign>(static_cast<int>(anchor) % 3);
}
constexpr VerticalAlign verticalOf(TextAnchor anchor) {
  return static_cast<VerticalAlign>(static_cast<int>(anchor) / 3);
}

}  // namespace engine
