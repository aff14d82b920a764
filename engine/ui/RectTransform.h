#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

#include <glm/mat3x3.hpp>

#include <array>

namespace engine {

// A widget's rectangle, placed by anchors in its parent's rectangle. The
// anchors mark fractions of the parent (equal anchors: a fixed-size box at a
// point; apart: it stretches); sizeDelta is the size beyond the anchor span;
// the pivot is the point of the box that sits at the anchored position, and
// the one it scales and turns about. The anchored position is the object's
// local position, so animating the transform moves the widget; the
// transform's scale and z rotation apply about the pivot.
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 sizeDelta{100, 100};

  glm::vec2 anchoredPosition() const;
  void setAnchoredPosition(glm::vec2 position);

  // Fills the parent, inset by `insetMin` from its bottom-left and `insetMax` from its top-right.
  void stretch(glm::vec2 insetMin = {0, 0}, glm::vec2 insetMax = {0, 0});
  // A fixed size at `anchor` of the parent, the pivot there too, moved by `offset`.
  void place(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0});

  // As of the last layout pass: the rectangle around the pivot, in local units.
  const UiRect& rect() const { return rect_; }
  const glm::mat3& localToScreen() const { return toScreen_; }
  glm::vec2 toScreen(glm::vec2 local) const;
  glm::vec2 toLocal(glm::vec2 screen) const;
  std::array<glm::vec2, 4> screenCorners() const;  // bottom-left, bottom-right, top-right, top-left
  bool containsScreenPoint(glm::vec2 screen) const;

  // The layout pass: places this rectangle in its parent's.
  void layoutIn(const UiRect& parentRect, const glm::mat3& parentToScreen);
  // The same for a canvas root, which covers the screen.
  void setRoot(const UiRect& rect, const glm::mat3& toScreen);

 private:
  UiRect rect_;
  glm::mat3 toScreen_{1};
};

// The placement of a transform without a RectTransform: its position, z turn
// and scale on top of its parent's; its rectangle is its parent's.
glm::mat3 planarMatrix(const Transform& transform);

}  // namespace engine
