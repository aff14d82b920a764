/*
 * Derives the matrices and visibility tests from a camera's plain values.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ScreenProjection.h"

namespace engine {

glm::mat4 CameraView::view() const {
  const glm::mat4 world = glm::translate(glm::mat4(1.f), position) * glm::mat4_cast(rotation);
  // Inverting the camera's placement gives its local space; the flip then takes a point 5 ahead
  // from z = 5 to -5.
  return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(world);
}

glm::mat4 CameraView::projection(float aspect) const {
  // The clamps keep the matrix finite: near 0 and far 0 become 0.001 and 0.002.
  const float nearZ = std::max(nearClip, 0.001f);
  const float farZ = std::max(farClip, nearZ + 0.001f);
  return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)), std::max(aspect, 0.0001f), nearZ, farZ);
}

glm::vec3 CameraView::forward() const { return rotation * glm::vec3(0.f, 0.f, 1.f); }

// The range test comes first because shifting 32 bits by a negative count or by 32 or more is
// undefined.
bool CameraView::seesLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

glm::vec3 CameraView::worldToScreen(glm::vec3 world, glm::vec2 screenSize) const {
  return ScreenProjection(*this, screenSize).point(world);
}

}  // namespace engine
