#include "engine/physics/OverlapRegion.h"

#include <array>
#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <vector>

namespace engine {
namespace {

constexpr float kAligned = 1e-4f;

using Polygon = std::vector<glm::vec3>;

// Corner i of a box in the frame of `frame`: bit 0 picks +x, bit 1 +y, bit 2 +z.
std::array<glm::vec3, 8> cornersIn(const OrientedBox& box, const OrientedBox& frame) {
  std::array<glm::vec3, 8> out{};
  for (int i = 0; i < 8; ++i) {
    glm::vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
    out[i] = frame.toLocal(box.toWorld(sign * box.half));
  }
  return out;
}

constexpr std::array<std::array<int, 4>, 6> kFaces{{
    {0, 2, 6, 4},
    {1, 3, 7, 5},  // -x, +x
    {0, 1, 5, 4},
    {2, 3, 7, 6},  // -y, +y
    {0, 1, 3, 2},
    {4, 5, 7, 6},  // -z, +z
}};

// Keeps the part of a convex polygon where coordinate `axis` × side ≤ limit.
Polygon clipAgainst(const Polygon& in, int axis, float side, float limit) {
  Polygon out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const glm::vec3& a = in[i];
    const glm::vec3& b = in[(i + 1) % in.size()];
    float da = a[axis] * side - limit, db = b[axis] * side - limit;
    if (da <= 0) out.push_back(a);
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (b - a) * (da / (da - db)));
  }
  return out;
}

// The parts of a box's faces (given by its corners) inside the axis-aligned
// box of half extents `half`, in the frame the corners were given in.
std::vector<glm::vec3> facesInside(const std::array<glm::vec3, 8>& corners, glm::vec3 half) {
  std::vector<glm::vec3> out;
  for (const auto& face : kFaces) {
    Polygon poly{corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]};
    for (int axis = 0; axis < 3 && !poly.empty(); ++axis) {
      poly = clipAgainst(poly, axis, 1.f, half[axis]);
      if (!poly.empty()) poly = clipAgainst(poly, axis, -1.f, half[axis]);
    }
    out.insert(out.end(), poly.begin(), poly.end());
  }
  return out;
}

void include(std::optional<Aabb>& bounds, glm::vec3 p) {
  bounds = bounds ? Aabb{glm::min(bounds->min, p), glm::max(bounds->max, p)} : Aabb{p, p};
}

}  // namespace

std::optional<Aabb> OverlapRegion::inFrameOf(const OrientedBox& self, const OrientedBox& other) {
  return aligned(self, other) ? alignedOverlap(self, other) : clippedOverlap(self, other);
}

bool OverlapRegion::aligned(const OrientedBox& self, const OrientedBox& other) {
  glm::mat3 r = glm::transpose(self.axes) * other.axes;
  for (int c = 0; c < 3; ++c)
    for (int row = 0; row < 3; ++row) {
      float v = std::abs(r[c][row]);
      if (v > kAligned && v < 1 - kAligned) return false;
    }
  return true;
}

std::optional<Aabb> OverlapRegion::alignedOverlap(const OrientedBox& self, const OrientedBox& other) {
  glm::mat3 r = glm::transpose(self.axes) * other.axes;
  glm::vec3 extent(0);
  for (int i = 0; i < 3; ++i) extent += glm::abs(r[i]) * other.half[i];
  Aabb theirs = Aabb::around(self.toLocal(other.centre), extent);
  Aabb region{glm::max(theirs.min, -self.half), glm::min(theirs.max, self.half)};
  if (region.min.x > region.max.x || region.min.y > region.max.y || region.min.z > region.max.z) return std::nullopt;
  return region;
}

std::optional<Aabb> OverlapRegion::clippedOverlap(const OrientedBox& self, const OrientedBox& other) {
  // The intersection is a convex solid; its corners lie on the faces of one
  // box cut by the other, so both cut sets together bound it exactly.
  std::optional<Aabb> bounds;
  for (glm::vec3 p : facesInside(cornersIn(other, self), self.half)) include(bounds, p);
  for (glm::vec3 p : facesInside(cornersIn(self, other), other.half)) include(bounds, self.toLocal(other.toWorld(p)));
  return bounds;
}

}  // namespace engine
