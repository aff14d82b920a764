/*
 * Computes widget rectangles from anchors and maps points between widget and screen. layoutIn or
 * setRoot stores the rectangle and its matrix, and the point conversions read those stored values,
 * so a changed anchor, size or position shows in them only after the next layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace engine {

glm::mat3 planarMatrix(const Transform& transform) {
  const glm::vec3 position = transform.localPosition();
  const glm::vec3 scale = transform.localScale();
  // Turns the x axis and takes its angle in the xy plane, which reduces the rotation to a flat
  // turn.
  const glm::vec3 xAxis = transform.localRotation() * glm::vec3(1, 0, 0);
  const float angle = std::atan2(xAxis.y, xAxis.x);
  const float c = std::cos(angle), s = std::sin(angle);
  // Columns: x axis, y axis, translation.
  return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0), glm::vec3(-s * scale.y, c * scale.y, 0),
                   glm::vec3(position.x, position.y, 1));
}

glm::vec2 RectTransform::anchoredPosition() const {
  const glm::vec3 p = transform().localPosition();
  return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(glm::vec2 position) {
  const glm::vec3 p = transform().localPosition();
  transform().setLocalPosition({position.x, position.y, p.z});
}

void RectTransform::stretch(glm::vec2 insetMin, glm::vec2 insetMax) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = -(insetMin + insetMax);
  // Uses the current pivot, so set that before the call. In a parent 400 wide with insets 10 and
  // 30 and pivot 0.5, sizeDelta is -40 and the position -10: the box runs from 10 to 370.
  setAnchoredPosition(insetMin + sizeDelta * pivot);
}

void RectTransform::place(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
  anchorMin = anchorMax = pivot = anchor;
  sizeDelta = size;
  setAnchoredPosition(offset);
}

void RectTransform::layoutIn(const UiRect& parentRect, const glm::mat3& parentToScreen) {
  const glm::vec2 spanMin = parentRect.pointAt(anchorMin);
  const glm::vec2 spanMax = parentRect.pointAt(anchorMax);
  const glm::vec2 size = spanMax - spanMin + sizeDelta;
  const glm::vec2 pivotAt = spanMin + (spanMax - spanMin) * pivot + anchoredPosition();
  rect_ = {-size * pivot, size * (glm::vec2(1) - pivot)};
  glm::mat3 local = planarMatrix(transform());
  // planarMatrix puts the bare local position here; layout needs the pivot's place in the parent,
  // with the anchors counted in.
  local[2] = glm::vec3(pivotAt, 1);
  toScreen_ = parentToScreen * local;
}

void RectTransform::setRoot(const UiRect& rect, const glm::mat3& toScreen) {
  rect_ = rect;
  toScreen_ = toScreen;
}

glm::vec2 RectTransform::toScreen(glm::vec2 local) const {
  const glm::vec3 p = toScreen_ * glm::vec3(local, 1);
  return {p.x, p.y};
}

glm::vec2 RectTransform::toLocal(glm::vec2 screen) const {
  const glm::vec3 p = glm::inverse(toScreen_) * glm::vec3(screen, 1);
  return {p.x, p.y};
}

std::array<glm::vec2, 4> RectTransform::screenCorners() const {
  return {toScreen(rect_.min), toScreen({rect_.max.x, rect_.min.y}), toScreen(rect_.max),
          toScreen({rect_.min.x, rect_.max.y})};
}

// The determinant is checked first because toLocal inverts the matrix.
bool RectTransform::containsScreenPoint(glm::vec2 screen) const {
  // A widget scaled to nothing (a dialog about to open) covers no point.
  if (std::abs(glm::determinant(toScreen_)) < 1e-9f) return false;
  return rect_.contains(toLocal(screen));
}

}  // namespace engine
