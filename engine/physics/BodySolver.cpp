/*
 * Carries a body's boxes along its velocity in equal sub-steps, noting contacts and pushing the
 * body out of solid obstacles after each one. The boxes move as one rigid group, and obstacles
 * never move. Velocity is edited in place by the pushes, so each later sub-step travels with what
 * the earlier ones left, and the summed moves and pushes become the result.
 */
#include "engine/physics/BodySolver.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/physics/BoxPair.h"

namespace engine {
namespace {

// Bounds the work when two obstacles push the body back and forth between them.
constexpr int kPushRounds = 4;
constexpr float kShortestSubStep = 0.01f;

}  // namespace

// Obstacles are only viewed, so the caller's array must stay alive and unchanged while the solver
// runs.
BodySolver::BodySolver(std::vector<SolverBox> shapes, std::span<const SolverBox> obstacles, glm::vec3 movable)
    : shapes_(std::move(shapes)), obstacles_(obstacles), movable_(movable.x, movable.y, 0) {}

int BodySolver::subStepsFor(glm::vec3 displacement) const {
  float distance = glm::length(displacement);
  if (distance == 0) return 1;
  float body = std::numeric_limits<float>::max(), around = std::numeric_limits<float>::max();
  for (const SolverBox& s : shapes_)
    if (s.solid) body = std::min(body, s.box.smallestHalfExtent());
  for (const SolverBox& o : obstacles_)
    if (o.solid) around = std::min(around, o.box.smallestHalfExtent());
  // With no solid box on one of the sides nothing can be pushed, so one step is enough.
  if (body == std::numeric_limits<float>::max() || around == std::numeric_limits<float>::max()) return 1;
  // While a sub-step is shorter than the two half thicknesses together, the
  // body's centre cannot pass an obstacle's centre, so the push still points
  // back the way it came.
  float longest = std::max(0.9f * (body + around), kShortestSubStep);
  // Half extents of 0.5 and 0.1 allow 0.54 per sub-step, so a displacement of 2 gives ceil(3.7) =
  // 4.
  return std::clamp(static_cast<int>(std::ceil(distance / longest)), 1, kMaxSubSteps);
}

glm::vec3 BodySolver::advance(glm::vec3& velocity, float dt, bool resolve) {
  glm::vec3 total(0);
  int steps = subStepsFor(velocity * dt);
  float h = dt / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    glm::vec3 move = velocity * h;
    translate(move);
    total += move;
    // Recorded first because a push may carry the body clear of a box it has just met.
    recordTouches();
    if (resolve) total += pushOut(velocity);
  }
  return total;
}

void BodySolver::translate(glm::vec3 offset) {
  for (SolverBox& s : shapes_) s.box.centre += offset;
}

bool BodySolver::recorded(int shape, int obstacle) const {
  return std::any_of(touches_.begin(), touches_.end(),
                     [&](const SolverTouch& t) { return t.shape == shape && t.obstacle == obstacle; });
}

void BodySolver::recordTouches() {
  for (int s = 0; s < static_cast<int>(shapes_.size()); ++s)
    for (int o = 0; o < static_cast<int>(obstacles_.size()); ++o) {
      if (recorded(s, o)) continue;
      if (auto contact = BoxContact::between(shapes_[s].box, obstacles_[o].box, kMargin))
        touches_.push_back({s, o, *contact});
    }
}

glm::vec3 BodySolver::pushOut(glm::vec3& velocity) {
  glm::vec3 total(0);
  for (int round = 0; round < kPushRounds; ++round) {
    // The deepest overlap first: resolving it often clears the shallow ones.
    glm::vec3 deepest(0);
    float deepestLength = 0;
    for (const SolverBox& s : shapes_) {
      if (!s.solid) continue;
      for (const SolverBox& o : obstacles_) {
        if (!o.solid) continue;
        // Measured afresh each round, since the previous push has moved every box of the body.
        glm::vec3 push = BoxPair(s.box, o.box).push(kSlop, movable_);
        float length = glm::length(push);
        if (length > deepestLength) {
          deepestLength = length;
          deepest = push;
        }
      }
    }
    if (deepestLength == 0) break;
    translate(deepest);
    total += deepest;
    glm::vec3 away = deepest / deepestLength;
    float into = glm::dot(velocity, away);
    // Only the part heading into the obstacle goes: (3, -4, 0) against a floor with away (0, 1, 0)
    // becomes (3, 0, 0), so the body slides on.
    if (into < 0) velocity -= away * into;
  }
  return total;
}

}  // namespace engine
