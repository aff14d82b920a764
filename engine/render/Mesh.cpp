/*
 * Holds checked triangle lists: setGeometry validates the indices, takes over the data, refreshes
 * the bounds and stamps a new version.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

#include "engine/render/RenderLog.h"

namespace engine {
namespace {

// One counter serves all meshes, so two different geometries do not share a number. It starts at
// 1, leaving 0 for a mesh that was never given any.
std::uint64_t nextVersion() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

}  // namespace

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : name_(std::move(name)) {
  setGeometry(std::move(vertices), std::move(indices));
}

void Mesh::setGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
  // With 4 vertices, index 4 is refused. An empty list passes.
  const bool inRange =
      std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i < vertices.size(); });
  if (indices.size() % 3 != 0 || !inRange) {
    detail::renderLog("mesh " + name_ + ": broken index list; mesh left empty");
    vertices.clear();
    indices.clear();
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  computeBounds();
  version_ = nextVersion();
}

void Mesh::computeBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from a real vertex matters: from zero, a mesh spanning 5 to 7 would get a minimum of
  // 0.
  bounds_.min = bounds_.max = vertices_.front().position;
  for (const Vertex& v : vertices_) {
    bounds_.min = glm::min(bounds_.min, v.position);
    bounds_.max = glm::max(bounds_.max, v.position);
  }
}

}  // namespace engine
