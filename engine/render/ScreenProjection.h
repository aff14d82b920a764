#pragma once
// World points to screen pixels for one camera and one screen size, with the
// matrices worked out once: projecting many points (every corner of a
// figure's meshes, each frame) then costs one product per point.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct CameraView;

class ScreenProjection {
 public:
  ScreenProjection(const CameraView& view, glm::vec2 screenSize);

  // Pixels from the bottom left, and in z the depth ahead of the camera in
  // world units (negative: behind).
  glm::vec3 point(glm::vec3 world) const;
  // The same projection for points given in a model's own space.
  ScreenProjection through(const glm::mat4& model) const;

 private:
  ScreenProjection(const glm::mat4& clipFromPoint, glm::vec2 screenSize) : clip_(clipFromPoint), size_(screenSize) {}

  glm::mat4 clip_;
  glm::vec2 size_;
};

}  // namespace engine
