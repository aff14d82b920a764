#include "engine/physics/BoxPair.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kParallel = 1e-6f;  // squared length under which a cross product is no axis
// Squared length the normal keeps on the movable axes, below which it pushes
// nothing: about 18° from z, so a barrier turned a little still meets the
// body head-on, while a ramp up to about 70° is climbed.
constexpr float kSteepest = 0.1f;

}  // namespace

BoxPair::BoxPair(const OrientedBox& self, const OrientedBox& other) {
  for (int i = 0; i < 3; ++i) addAxis(self.axes[i], self, other);
  for (int i = 0; i < 3; ++i) addAxis(other.axes[i], self, other);
  faceCount_ = count_;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      glm::vec3 c = glm::cross(self.axes[i], other.axes[j]);
      if (glm::dot(c, c) > kParallel) addAxis(glm::normalize(c), self, other);
    }
  pickLeast();
}

void BoxPair::addAxis(glm::vec3 axis, const OrientedBox& self, const OrientedBox& other) {
  float distance = glm::dot(self.centre - other.centre, axis);
  float overlap = self.radiusAlong(axis) + other.radiusAlong(axis) - std::abs(distance);
  axes_[count_++] = {distance < 0 ? -axis : axis, overlap};
}

void BoxPair::pickLeast() {
  for (int i = 1; i < faceCount_; ++i)
    if (axes_[i].overlap < axes_[least_].overlap) least_ = i;
  // An edge axis only wins clearly: rounding on nearly parallel edges would
  // otherwise turn a face contact into a slanted one.
  float face = axes_[least_].overlap;
  float needed = face - 1e-4f - 0.05f * std::abs(face);
  for (int i = faceCount_; i < count_; ++i)
    if (axes_[i].overlap < needed && axes_[i].overlap < axes_[least_].overlap) least_ = i;
}

glm::vec3 BoxPair::push(float slop, glm::vec3 movable) const {
  movable.z = 0;
  if (penetration() <= slop) return glm::vec3(0);
  glm::vec3 d = normal() * movable;
  float flat = glm::dot(d, d);
  if (flat < kSteepest) return glm::vec3(0);
  // Moving by t separates along the normal once t·normal reaches the
  // overlap; within the allowed axes the shortest such t lies along d.
  return d * (penetration() / flat);
}

}  // namespace engine
