#include "engine/render/ViewBatcher.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <map>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

struct Far {
  float depth;
  DrawBatch batch;
};

struct Instance {
  float depth;
  glm::mat4 model;
};

// An opaque batch while it fills: its nearest depth and its instances'.
struct Near {
  float depth;
  DrawBatch batch;
  std::vector<Instance> instances;
};

}  // namespace

bool ViewBatcher::visible(const ViewPass& pass, const DrawItem& item, float& depth, float& nearest) {
  const Bounds& b = item.mesh->bounds();
  const glm::vec3 centre = glm::vec3(pass.view * item.model * glm::vec4(b.center(), 1.f));
  const glm::vec3 e = b.extents();
  const glm::mat3 m(item.model);
  const float radius = glm::length(glm::abs(m[0]) * e.x + glm::abs(m[1]) * e.y + glm::abs(m[2]) * e.z);
  depth = -centre.z;
  nearest = depth - radius;
  const CameraView& cam = pass.camera;
  if (depth + radius < cam.nearClip || depth - radius > cam.farClip) return false;
  // Bent geometry can swing into view from the side, so the side test
  // widens by the most the bend can move a point at this depth.
  const float r = radius + pass.settings.bend.reachAt(depth + radius);
  const float tanY = std::tan(glm::radians(cam.fieldOfView) * 0.5f);
  const float aspect = pass.size.y > 0 ? float(pass.size.x) / pass.size.y : 1.f;
  const float tanX = tanY * aspect;
  const float side = std::max(depth, 0.f);
  // Distance from the side planes through the eye, in the plane's normal units.
  if (std::abs(centre.x) - side * tanX > r * std::sqrt(1.f + tanX * tanX)) return false;
  if (std::abs(centre.y) - side * tanY > r * std::sqrt(1.f + tanY * tanY)) return false;
  return true;
}

ViewPass ViewBatcher::build(const CameraView& camera, glm::ivec2 size, const RenderSettings& settings,
                            std::span<const DrawItem> items, std::span<const ParticleDraw> particles) {
  ViewPass pass;
  pass.camera = camera;
  pass.size = glm::max(size, glm::ivec2(1));
  pass.view = camera.view();
  pass.projection = camera.projection(float(pass.size.x) / pass.size.y);
  pass.settings = settings;
  if (camera.clear != ClearMode::Sky) pass.settings.sky.reset();

  // Opaque batches go nearest first, and so do the instances inside each,
  // so the depth test throws away what lies behind before it is shaded: on
  // a software rasteriser that is most of a frame's cost.
  using Key = std::tuple<int, const Material*, const Mesh*, bool>;
  std::map<Key, std::size_t> opaqueIndex;
  std::vector<Near> near;
  std::vector<Far> blended;
  for (const DrawItem& item : items) {
    float depth = 0.f, nearest = 0.f;
    if (!item.mesh || !item.material || item.mesh->empty() || !camera.seesLayer(item.layer) ||
        !visible(pass, item, depth, nearest)) {
      ++pass.culled;
      continue;
    }
    const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0.f;
    if (item.material->blended()) {
      blended.push_back({depth, {item.mesh, item.material, mirrored, item.layer, nearest, {item.model}}});
      continue;
    }
    const Key key{item.material->renderQueue, item.material, item.mesh, mirrored};
    auto [it, fresh] = opaqueIndex.try_emplace(key, near.size());
    if (fresh) near.push_back({depth, {item.mesh, item.material, mirrored, item.layer, nearest, {}}, {}});
    Near& batch = near[it->second];
    batch.depth = std::min(batch.depth, depth);
    batch.batch.nearest = std::min(batch.batch.nearest, nearest);
    batch.instances.push_back({depth, item.model});
  }
  std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
    if (a.batch.material->renderQueue != b.batch.material->renderQueue)
      return a.batch.material->renderQueue < b.batch.material->renderQueue;
    return a.depth < b.depth;
  });
  pass.opaque.reserve(near.size());
  for (Near& n : near) {
    std::sort(n.instances.begin(), n.instances.end(),
              [](const Instance& a, const Instance& b) { return a.depth < b.depth; });
    n.batch.instances.reserve(n.instances.size());
    for (const Instance& i : n.instances) n.batch.instances.push_back(i.model);
    pass.opaque.push_back(std::move(n.batch));
  }
  std::stable_sort(blended.begin(), blended.end(), [](const Far& a, const Far& b) {
    if (a.batch.material->renderQueue != b.batch.material->renderQueue)
      return a.batch.material->renderQueue < b.batch.material->renderQueue;
    return a.depth > b.depth;
  });
  for (Far& f : blended) pass.blended.push_back(std::move(f.batch));

  for (const ParticleDraw& p : particles) {
    if (!p.material || p.particles.empty() || !camera.seesLayer(p.layer)) continue;
    pass.particles.push_back({p.material, {p.particles.begin(), p.particles.end()}});
  }
  return pass;
}

}  // namespace engine
