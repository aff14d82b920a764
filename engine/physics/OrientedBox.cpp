/*
 * Builds oriented boxes and moves points between the world and a box's own frame. The axes are
 * expected to be unit length and orthogonal, so their transpose is their inverse and toLocal and
 * toWorld undo each other. That lets contains and closestPoint work on plain coordinate ranges.
 */
#include "engine/physics/OrientedBox.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

// Compared with squared lengths, so a column shorter than 1e-4 counts as zero.
constexpr float kDegenerate = 1e-8f;

// Unit axes from the matrix columns, made orthogonal so that the separating
// axis tests stay exact; a zero-scale column falls back to a perpendicular.
glm::mat3 orthonormalAxes(const glm::mat3& m) {
  glm::vec3 x = glm::dot(m[0], m[0]) < kDegenerate ? glm::vec3(1, 0, 0) : glm::normalize(m[0]);
  glm::vec3 y = m[1] - x * glm::dot(x, m[1]);
  if (glm::dot(y, y) < kDegenerate) y = std::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  y = glm::normalize(y - x * glm::dot(x, y));
  glm::vec3 z = glm::cross(x, y);
  if (glm::dot(z, m[2]) < 0) z = -z;  // a mirrored matrix keeps its handedness in the axes
  return glm::mat3(x, y, z);
}

}  // namespace

OrientedBox OrientedBox::axisAligned(glm::vec3 centre, glm::vec3 size) {
  return {centre, glm::mat3(1), glm::abs(size) * 0.5f};
}

OrientedBox OrientedBox::fromMatrix(const glm::mat4& m, glm::vec3 centre, glm::vec3 size) {
  glm::mat3 linear(m);
  // The column lengths are the scale: a column of length 2 and a size of 3 give a half extent of
  // 3.
  glm::vec3 scale(glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2]));
  return {glm::vec3(m * glm::vec4(centre, 1)), orthonormalAxes(linear), glm::abs(size) * scale * 0.5f};
}

Aabb OrientedBox::bounds() const {
  glm::vec3 extent(0);
  // Each axis adds its reach: a unit cube turned 45 degrees about z reaches about 0.707 in x and
  // in y.
  for (int i = 0; i < 3; ++i) extent += glm::abs(axes[i]) * half[i];
  return Aabb::around(centre, extent);
}

glm::vec3 OrientedBox::toLocal(glm::vec3 world) const { return glm::transpose(axes) * (world - centre); }

glm::vec3 OrientedBox::toWorld(glm::vec3 local) const { return centre + axes * local; }

bool OrientedBox::contains(glm::vec3 world, float tolerance) const {
  glm::vec3 local = glm::abs(toLocal(world));
  return local.x <= half.x + tolerance && local.y <= half.y + tolerance && local.z <= half.z + tolerance;
}

// Absolute values stand for the corner that lies furthest along the axis, without visiting all
// eight.
float OrientedBox::radiusAlong(glm::vec3 axis) const {
  return half.x * std::abs(glm::dot(axes[0], axis)) + half.y * std::abs(glm::dot(axes[1], axis)) +
         half.z * std::abs(glm::dot(axes[2], axis));
}

// A point inside the box comes back as itself, up to rounding.
glm::vec3 OrientedBox::closestPoint(glm::vec3 world) const { return toWorld(glm::clamp(toLocal(world), -half, half)); }

float OrientedBox::smallestHalfExtent() const { return std::min({half.x, half.y, half.z}); }

OrientedBox OrientedBox::translated(glm::vec3 offset) const { return {centre + offset, axes, half}; }

OrientedBox OrientedBox::inflated(float margin) const { return {centre, axes, half + glm::vec3(margin)}; }

}  // namespace engine
