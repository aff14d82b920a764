#pragma once
// A camera's picture kept in a texture instead of the screen (the opponent's
// small live view). The texture can be shown by materials and the overlay;
// its rows are stored bottom-up on the GPU, which the shaders account for.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace engine {

class Texture;

class RenderTarget {
 public:
  RenderTarget(int width, int height, std::string name = "RenderTarget");

  const std::string& name() const { return name_; }
  glm::ivec2 size() const { return size_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  std::string name_;
  glm::ivec2 size_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
