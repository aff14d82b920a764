#pragma once
// Triangles ready for the GPU. Flat shading wants one normal per face, so
// the builders never share a vertex between faces; colour per vertex lets
// many differently coloured parts merge into one mesh and one draw.
#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {

struct Vertex {
  glm::vec3 position{0.f};
  glm::vec3 normal{0.f, 1.f, 0.f};
  glm::vec2 uv{0.f};
  glm::u8vec4 color{255, 255, 255, 255};
};

struct Bounds {
  glm::vec3 min{0.f};
  glm::vec3 max{0.f};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
};

class Mesh {
 public:
  Mesh() = default;
  Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  const std::string& name() const { return name_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::size_t triangleCount() const { return indices_.size() / 3; }
  const Bounds& bounds() const { return bounds_; }
  bool empty() const { return indices_.empty(); }

  // Moves whenever the geometry changes, so a backend knows to upload again.
  std::uint64_t version() const { return version_; }
  void setGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

 private:
  void computeBounds();

  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
