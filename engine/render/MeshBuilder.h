#pragma once
// Collects faces for a flat-shaded mesh: each face gets its own vertices
// and the normal of its plane. A transform and a colour apply to what is
// added next, so a model is written as parts placed in its own space, and
// append() merges finished meshes into one (one upload, one draw).
#include <glm/mat4x4.hpp>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
 public:
  void setTransform(const glm::mat4& transform) { transform_ = transform; }
  const glm::mat4& transform() const { return transform_; }
  void setColor(Color color);

  // Counter-clockwise seen from the front. Degenerate faces are skipped.
  void triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua = {0, 0}, glm::vec2 ub = {1, 0},
                glm::vec2 uc = {1, 1});
  void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
  // A convex polygon as a fan, counter-clockwise seen from the front.
  void polygon(std::span<const glm::vec3> corners);

  // The mesh placed by transform, keeping its own vertex colours times the
  // current colour (white keeps them as they are).
  void append(const Mesh& mesh, const glm::mat4& transform = glm::mat4(1.f));

  std::size_t vertexCount() const { return vertices_.size(); }
  std::shared_ptr<Mesh> build(std::string name) const;

 private:
  glm::mat4 transform_{1.f};
  glm::u8vec4 color_{255, 255, 255, 255};
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine
