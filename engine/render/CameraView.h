#pragma once
// Where a camera stands and what it sees, free of the scene graph. A camera
// looks along its own +z with +y up and +x to its right, as the game's
// scenes are laid out; view() turns that into GL's view space (looking down
// -z), mirroring z, which is why the backends treat clockwise as front.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Color.h"

namespace engine {

class RenderTarget;

enum class ClearMode { Sky, SolidColor, DepthOnly, Nothing };

struct CameraView {
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  float fieldOfView = 60.f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.f;
  ClearMode clear = ClearMode::Sky;
  Color background = Color::rgb255(49, 77, 121);
  std::uint32_t cullingMask = 0xffffffffu;  // bit n draws layer n
  std::shared_ptr<RenderTarget> target;     // none: the screen
  int depth = 0;                            // lower draws first

  glm::mat4 view() const;
  glm::mat4 projection(float aspect) const;
  glm::vec3 forward() const;
  bool seesLayer(int layer) const;
  // Pixels from the bottom left of a screen (or target) of this size, and
  // in z the depth ahead of the camera in world units (negative: behind).
  glm::vec3 worldToScreen(glm::vec3 world, glm::vec2 screenSize) const;
};

}  // namespace engine
