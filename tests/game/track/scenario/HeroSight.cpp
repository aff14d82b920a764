/*
 * Answers what a camera sees by treating each drawn mesh as a box with its own world matrix.
 * PartsOf takes the boxes, for the hero and for whatever may hide him, and Crosses is the one
 * segment test that both SeenShare and InNearView rest on. The boxes are snapshots, so they must
 * be taken again once anything has moved.
 */
#include "HeroSight.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

glm::vec3 HeroSight::Part::Centre() const { return glm::vec3(world * glm::vec4(local.center(), 1)); }

std::vector<HeroSight::Part> HeroSight::PartsOf(const engine::GameObject& root) {
  std::vector<Part> parts;
  if (!root.activeInHierarchy()) return parts;
  for (engine::MeshRenderer* r : root.getComponentsInChildren<engine::MeshRenderer>()) {
    if (!r->isActiveAndEnabled() || !r->mesh || r->mesh->empty()) continue;
    parts.push_back({r->drawItem().model, r->mesh->bounds()});
  }
  return parts;
}

bool HeroSight::Crosses(const Part& part, glm::vec3 from, glm::vec3 to) {
  // The segment is moved into the part's own space, where the box is axis-aligned, so a turned
  // part needs no special care. The matrix must be invertible. Along a segment from z = -5 to 5, a
  // box from -1 to 1 is entered at t0 = 0.4 and left at t1 = 0.6.
  const glm::mat4 inv = glm::inverse(part.world);
  const glm::vec3 a = glm::vec3(inv * glm::vec4(from, 1)), b = glm::vec3(inv * glm::vec4(to, 1));
  const glm::vec3 d = b - a;
  float t0 = 0, t1 = 1;
  for (int i = 0; i < 3; ++i) {
    // Along this axis the segment hardly moves, so dividing would blow up; it either lies between
    // the two faces throughout or misses the box.
    if (std::abs(d[i]) < 1e-7f) {
      if (a[i] < part.local.min[i] || a[i] > part.local.max[i]) return false;
      continue;
    }
    float lo = (part.local.min[i] - a[i]) / d[i], hi = (part.local.max[i] - a[i]) / d[i];
    if (lo > hi) std::swap(lo, hi);
    t0 = std::max(t0, lo);
    t1 = std::min(t1, hi);
    if (t0 > t1) return false;
  }
  // Touching the part at the segment's far end is the part itself, not a cover.
  return t0 < 0.98f;
}

float HeroSight::SeenShare(const engine::Camera& camera, const engine::GameObject& hero,
                           const std::vector<Part>& occluders) {
  const std::vector<Part> parts = PartsOf(hero);
  if (parts.empty()) return 0;
  const glm::vec3 eye = camera.transform().position();
  const glm::vec2 px = camera.pixelSize();
  int seen = 0;
  for (const Part& p : parts) {
    const glm::vec3 c = p.Centre();
    const glm::vec3 s = camera.worldToScreenPoint(c);
    // A part off the screen is not seen but still counts in the total: three seen of four give
    // 0.75.
    if (s.z <= camera.nearClipPlane || s.x < 0 || s.y < 0 || s.x > px.x || s.y > px.y) continue;
    bool covered = false;
    for (const Part& o : occluders) covered = covered || Crosses(o, eye, c);
    seen += !covered;
  }
  return static_cast<float>(seen) / parts.size();
}

bool HeroSight::InNearView(const engine::Camera& camera, const Part& part, float depth) {
  // Sample the part's box (corners, face middles, middle) and look for a
  // point both on screen and nearer than `depth`; plus the rays through the
  // screen's corners and middle over that depth.
  const glm::vec2 px = camera.pixelSize();
  const engine::Bounds& b = part.local;
  for (int i = 0; i < 27; ++i) {
    // The index is read as three base-3 digits, giving 0, 0.5 or 1 per axis: 14 becomes (1, 0.5,
    // 0.5), the middle of a face.
    const glm::vec3 f{(i % 3) / 2.f, (i / 3 % 3) / 2.f, (i / 9) / 2.f};
    const glm::vec3 w = glm::vec3(part.world * glm::vec4(b.min + (b.max - b.min) * f, 1));
    const glm::vec3 s = camera.worldToScreenPoint(w);
    if (s.z > 0 && s.z < depth && s.x >= 0 && s.y >= 0 && s.x <= px.x && s.y <= px.y) return true;
  }
  const engine::CameraView v = camera.view();
  const float tanY = std::tan(glm::radians(v.fieldOfView) / 2), tanX = tanY * px.x / px.y;
  const glm::vec3 fwd = v.rotation * glm::vec3(0, 0, 1), right = v.rotation * glm::vec3(1, 0, 0),
                  up = v.rotation * glm::vec3(0, 1, 0);
  for (float sx : {-1.f, -0.5f, 0.f, 0.5f, 1.f})
    for (float sy : {-1.f, -0.5f, 0.f, 0.5f, 1.f}) {
      // The forward share is 1, so every ray ends on the plane `depth` ahead, also at the corners.
      // This finds a box so large that none of its sampled points is on the screen.
      const glm::vec3 dir = fwd + right * (sx * tanX) + up * (sy * tanY);
      if (Crosses(part, v.position, v.position + dir * depth)) return true;
    }
  return false;
}
