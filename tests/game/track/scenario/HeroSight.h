#pragma once
// What the player sees of his hero through the main camera: each of the
// hero's drawn parts is seen when the line from the camera to its middle
// passes through no part of the given occluders (as drawn this frame), and
// lies on the screen.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Camera;
}  // namespace engine

class HeroSight {
 public:
  struct Part {
    glm::mat4 world{1.f};
    engine::Bounds local;
    glm::vec3 Centre() const;
  };

  // The drawn parts under `root` (enabled renderers of active objects).
  static std::vector<Part> PartsOf(const engine::GameObject& root);
  // The share of the hero's parts the camera sees past the occluders.
  static float SeenShare(const engine::Camera& camera, const engine::GameObject& hero,
                         const std::vector<Part>& occluders);
  // Whether the segment from `from` to `to` passes through the part.
  static bool Crosses(const Part& part, glm::vec3 from, glm::vec3 to);
  // Whether a part lies (partly) closer to the camera than `depth` units
  // ahead of it, inside the camera's view: geometry that would fill the screen.
  static bool InNearView(const engine::Camera& camera, const Part& part, float depth);
};
