/*
 * Turns triangles, quads, polygons and finished meshes into one growing vertex and index list.
 * Quads and polygons are split into calls to triangle(), and the current transform and colour are
 * baked into vertices as they are added, so later changes leave earlier parts alone.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

glm::u8vec4 modulate(glm::u8vec4 a, glm::u8vec4 b) {
  // Widened to 32 bits because byte products overflow; adding 127 rounds, so 200 times 128 gives
  // 100, and 255 leaves a value unchanged.
  return glm::u8vec4((glm::uvec4(a) * glm::uvec4(b) + 127u) / 255u);
}

}  // namespace

void MeshBuilder::setColor(Color c) { color_ = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

void MeshBuilder::triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc) {
  const glm::vec3 p[3] = {glm::vec3(transform_ * glm::vec4(a, 1.f)), glm::vec3(transform_ * glm::vec4(b, 1.f)),
                          glm::vec3(transform_ * glm::vec4(c, 1.f))};
  // Taken from the transformed corners, so the normal stays right under uneven scaling. The length
  // is twice the face's area; near zero there is no direction to divide out.
  const glm::vec3 cross = glm::cross(p[1] - p[0], p[2] - p[0]);
  const float area = glm::length(cross);
  if (area < 1e-12f) return;
  const glm::vec3 normal = cross / area;
  const glm::vec2 uv[3] = {ua, ub, uc};
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (int i = 0; i < 3; ++i) vertices_.push_back({p[i], normal, uv[i], color_});
  indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void MeshBuilder::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  triangle(a, b, c, {0, 0}, {1, 0}, {1, 1});
  triangle(a, c, d, {0, 0}, {1, 1}, {0, 1});
}

void MeshBuilder::polygon(std::span<const glm::vec3> corners) {
  // Five corners give three triangles; fewer than three give none.
  for (std::size_t i = 2; i < corners.size(); ++i) triangle(corners[0], corners[i - 1], corners[i]);
}

void MeshBuilder::append(const Mesh& mesh, const glm::mat4& transform) {
  const glm::mat4 placed = transform_ * transform;
  // The inverse transpose keeps normals perpendicular to their faces when the scale differs by
  // axis.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placed)));
  // A negative determinant marks a mirroring: scaling x by -1 turns triangle 0, 1, 2 into 0, 2, 1
  // below.
  const bool mirrored = glm::determinant(glm::mat3(placed)) < 0.f;
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (Vertex v : mesh.vertices()) {
    v.position = glm::vec3(placed * glm::vec4(v.position, 1.f));
    const glm::vec3 n = normalMatrix * v.normal;
    v.normal = glm::length(n) > 0.f ? glm::normalize(n) : v.normal;
    v.color = modulate(v.color, color_);
    vertices_.push_back(v);
  }
  const auto& idx = mesh.indices();
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    // A mirroring transform turns faces inside out; swap to keep them facing out.
    indices_.push_back(base + idx[i]);
    indices_.push_back(base + idx[mirrored ? i + 2 : i + 1]);
    indices_.push_back(base + idx[mirrored ? i + 1 : i + 2]);
  }
}

// Copies the lists, so the builder can go on adding and build again.
std::shared_ptr<Mesh> MeshBuilder::build(std::string name) const {
  return std::make_shared<Mesh>(std::move(name), vertices_, indices_);
}

}  // namespace engine
