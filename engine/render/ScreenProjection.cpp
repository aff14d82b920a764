/*
 * Maps world points to screen pixels with one combined matrix, returning depth as the third
 * component.
 */
#include "engine/render/ScreenProjection.h"

#include <cmath>
#include <glm/vec4.hpp>

#include "engine/render/CameraView.h"

namespace engine {

// A screen without height uses an aspect of 1, avoiding a division by zero.
ScreenProjection::ScreenProjection(const CameraView& view, glm::vec2 screenSize)
    : clip_(view.projection(screenSize.y > 0.f ? screenSize.x / screenSize.y : 1.f) * view.view()), size_(screenSize) {}

glm::vec3 ScreenProjection::point(glm::vec3 world) const {
  const glm::vec4 clip = clip_ * glm::vec4(world, 1.f);
  // A perspective projection's w is the depth ahead of the eye.
  const float depth = clip.w;
  // Too close to the eye plane to divide, so the screen centre stands in.
  if (std::abs(clip.w) < 1e-6f) return {size_ * 0.5f, depth};
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {(ndc * 0.5f + 0.5f) * size_, depth};
}

ScreenProjection ScreenProjection::through(const glm::mat4& model) const { return {clip_ * model, size_}; }

}  // namespace engine
