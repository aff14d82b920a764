#pragma once

#include <glm/vec2.hpp>

#include <memory>

namespace engine {

class Texture;

// A picture: a texture, or a part of one (an icon in a sheet).
struct Sprite {
  std::shared_ptr<Texture> texture;
  glm::vec2 uvTopLeft{0, 0};
  glm::vec2 uvBottomRight{1, 1};
};

}  // namespace engine
